// Sound clips: mono float samples at a fixed rate, made once at start-up and shared read-only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace longshot {

struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    std::vector<float> samples;  // mono, -1..1
    // Its end joins its start without a click, so a looping source can repeat it.
    bool loopable = false;
    // A clip kept for its timing alone (for a run nobody listens to) has no samples, only
    // the number it would have.
    std::size_t timingFrames = 0;

    std::size_t frames() const { return samples.empty() ? timingFrames : samples.size(); }
    double seconds() const { return static_cast<double>(frames()) / sampleRate; }
};

}  // namespace longshot
