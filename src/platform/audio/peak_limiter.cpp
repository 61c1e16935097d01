// The look-ahead limiter: for every frame the gain it needs to stay at the ceiling; the least
// of those over the look-ahead window, held and released; then the mean of that over the
// window, so the gain glides down over the look-ahead and has reached each peak's need by the
// time the delayed peak comes out. Every gain in the mean is at most the need of the frame
// coming out, so neither is the mean: nothing passes the ceiling.
#include "platform/audio/peak_limiter.h"

#include <algorithm>
#include <cmath>

namespace longshot {

namespace {
// A release this close to no reduction (0.01 dB) is none, so that within a second of a loud
// moment the sound is again exactly what was mixed; a step that small is not heard.
constexpr float kReleasedEnough = 1e-3f;

// Ring positions without a division per sample: `at` moved on by `by` < `size`.
std::size_t ringAt(std::size_t at, std::size_t by, std::size_t size) {
    at += by;
    return at >= size ? at - size : at;
}
}  // namespace

PeakLimiter::PeakLimiter(int sampleRate, int channels)
    : channels_(channels),
      lookAhead_(
          std::max<std::size_t>(2, static_cast<std::size_t>(kLookAheadSeconds * sampleRate))),
      releaseStep_(1.0 - std::exp(-1.0 / (kReleaseSeconds * sampleRate))),
      delay_((lookAhead_ - 1) * channels, 0.0f),
      needs_(lookAhead_),
      reductions_(lookAhead_, 0.0f) {}

void PeakLimiter::process(std::span<float> block) {
    for (std::size_t at = 0; at + channels_ <= block.size(); at += channels_)
        limitFrame(block.data() + at);
}

void PeakLimiter::limitFrame(float* frame) {
    float peak = 0.0f;
    for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::abs(frame[c]));
    const float need = peak > kCeiling ? kCeiling / peak : 1.0f;

    // The window's least need: drop the needs it no longer holds and those this one undercuts.
    if (needsCount_ > 0 && needs_[needsFront_].frame + lookAhead_ <= frame_) {
        needsFront_ = ringAt(needsFront_, 1, lookAhead_);
        --needsCount_;
    }
    while (needsCount_ > 0 && needs_[ringAt(needsFront_, needsCount_ - 1, lookAhead_)].gain >= need)
        --needsCount_;
    needs_[ringAt(needsFront_, needsCount_, lookAhead_)] = {frame_, need};
    ++needsCount_;
    ++frame_;
    const float held = needs_[needsFront_].gain;

    released_ =
        held < released_
            ? held
            : std::min(held, static_cast<float>(released_ + (1.0 - released_) * releaseStep_));
    if (held == 1.0f && 1.0f - released_ < kReleasedEnough) released_ = 1.0f;

    const float reduction = 1.0f - released_;
    float& leaving = reductions_[reductionsAt_];
    reducedCount_ += (reduction > 0.0f) - (leaving > 0.0f);
    reductionSum_ += static_cast<double>(reduction) - leaving;
    if (reducedCount_ == 0) reductionSum_ = 0.0;  // no rounding left behind
    leaving = reduction;
    reductionsAt_ = ringAt(reductionsAt_, 1, lookAhead_);
    const auto gain = static_cast<float>(1.0 - reductionSum_ / lookAhead_);

    // Out goes the frame of the look-ahead before, and in its place this one.
    float* delayed = delay_.data() + delayAt_ * channels_;
    for (int c = 0; c < channels_; ++c) {
        const float out = std::clamp(delayed[c] * gain, -kCeiling, kCeiling);
        delayed[c] = frame[c];
        frame[c] = out;
    }
    delayAt_ = ringAt(delayAt_, 1, lookAhead_ - 1);
}

}  // namespace longshot
