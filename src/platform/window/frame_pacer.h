// The frame pacer: holds frames to the target frame rate by waiting out what is left of each
// frame's share of time. A frame that runs late starts the count afresh, so a slow moment is
// not followed by a burst of hurried frames.
#pragma once

#include <functional>

namespace longshot {

class FramePacer {
public:
    using Clock = std::function<double()>;      // seconds, steadily rising
    using Sleep = std::function<void(double)>;  // waits about this many seconds

    // The steady clock and the thread's sleep by default.
    FramePacer();
    FramePacer(Clock now, Sleep sleep);

    // Waits until the next frame is due at `framesPerSecond` (0 or less: no waiting) and
    // returns the real seconds since the previous frame began (1/60 for the first frame).
    double beginFrame(int framesPerSecond);

private:
    Clock now_;
    Sleep sleep_;
    double frameStart_ = -1.0;
    double due_ = 0.0;
};

}  // namespace longshot
