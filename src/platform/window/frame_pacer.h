// The frame pacer: holds frames to the target frame rate by waiting out what is left of each
// frame's share of time, or, where the system calls the game back on a beat of its own (a
// browser's animation frames), by telling on each call whether a frame is due. A frame that runs
// late starts the count afresh, so a slow moment is not followed by a burst of hurried frames.
#pragma once

#include <functional>
#include <optional>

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

    // The same frames without waiting: the real seconds since the previous frame began when the
    // next is due at `framesPerSecond` (every call when 0 or less), else nothing. A call up to
    // kEarlySeconds before the deadline counts as on time, so a beat that comes just before it
    // is not skipped for the next one.
    std::optional<double> frameIfDue(int framesPerSecond);
    static constexpr double kEarlySeconds = 0.002;

private:
    // Moves the deadline on by one period, or to now after a frame late by more than one.
    void advanceDeadline(double now, int framesPerSecond);
    // Begins the frame at `now`: the real seconds since the previous one began.
    double startFrame(double now);

    Clock now_;
    Sleep sleep_;
    double frameStart_ = -1.0;
    double due_ = 0.0;
};

}  // namespace longshot
