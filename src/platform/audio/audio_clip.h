// Sound clips: mono float samples at a fixed rate, made once at start-up and shared read-only.
#pragma once

#include <string>
#include <vector>

namespace longshot {

struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    std::vector<float> samples;  // mono, -1..1
    // Its end joins its start without a click, so a looping source can repeat it.
    bool loopable = false;

    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

}  // namespace longshot
