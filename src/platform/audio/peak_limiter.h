// The mix's limiter: sounds that coincide (a shot over an explosion over the music) may add up
// past full scale; instead of clipping, the gain dips just before such a peak and recovers
// over a fraction of a second. Below the ceiling the sound passes unchanged, only later by the
// look-ahead. Backend-neutral: every output's mix goes through one.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace longshot {

class PeakLimiter {
public:
    // The loudest sample that leaves the limiter: -1 dBFS, a margin for the converters.
    static constexpr float kCeiling = 0.891f;
    static constexpr double kLookAheadSeconds = 0.002;
    static constexpr double kReleaseSeconds = 0.15;

    PeakLimiter(int sampleRate, int channels);

    // Limits `block` (`channels` interleaved samples per frame) in place. The output is the
    // input of kLookAheadSeconds before, so a block's last samples come out with the next.
    void process(std::span<float> block);

    // The gain applied to the last frame that came out: 1 when nothing was loud.
    float gain() const { return static_cast<float>(1.0 - reductionSum_ / lookAhead_); }
    std::size_t delayFrames() const { return lookAhead_ - 1; }

private:
    void limitFrame(float* frame);

    int channels_;
    std::size_t lookAhead_;  // frames
    double releaseStep_;     // how much of the remaining reduction goes per frame
    // Delayed input frames, a ring of lookAhead_ - 1 frames.
    std::vector<float> delay_;
    std::size_t delayAt_ = 0;
    // The lowest gain any frame of the look-ahead window needs: a ring of (frame, gain) pairs
    // rising from front to back, so its front is the window's minimum.
    struct Need {
        std::size_t frame;
        float gain;
    };
    std::vector<Need> needs_;
    std::size_t needsFront_ = 0, needsCount_ = 0;
    std::size_t frame_ = 0;
    float released_ = 1.0f;  // the held minimum after the release glide
    // The gain is the mean of the released gains over the window, kept as their reductions
    // from 1 so that an unlimited window sums to exactly nothing.
    std::vector<float> reductions_;
    std::size_t reductionsAt_ = 0;
    double reductionSum_ = 0.0;
    std::size_t reducedCount_ = 0;
};

}  // namespace longshot
