// The frame pacer: deadlines one period apart, slept towards, reset after a late frame.
#include "platform/window/frame_pacer.h"

#include <chrono>
#include <thread>

#include "platform/core/frame_length.h"

namespace longshot {

namespace {

// The system's sleep overshoots by up to about a millisecond; the rest is waited by yielding.
constexpr double kSleepMargin = 0.0015;

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void sleepSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

FramePacer::FramePacer() : FramePacer(steadySeconds, sleepSeconds) {}

FramePacer::FramePacer(Clock now, Sleep sleep) : now_(std::move(now)), sleep_(std::move(sleep)) {}

void FramePacer::advanceDeadline(double now, int framesPerSecond) {
    if (framesPerSecond <= 0) {
        due_ = now;
        return;
    }
    const double period = 1.0 / framesPerSecond;
    due_ += period;
    // Late by more than a whole frame: start counting from now.
    if (now > due_ + period) due_ = now;
}

double FramePacer::startFrame(double now) {
    if (frameStart_ < 0.0) {
        frameStart_ = now;
        due_ = now;
        return kFrameSeconds;  // nothing measured yet: one frame of the game
    }
    const double elapsed = now - frameStart_;
    frameStart_ = now;
    return elapsed;
}

double FramePacer::beginFrame(int framesPerSecond) {
    double now = now_();
    if (frameStart_ < 0.0) return startFrame(now);
    advanceDeadline(now, framesPerSecond);
    while (now < due_) {
        const double left = due_ - now;
        if (left > kSleepMargin)
            sleep_(left - kSleepMargin);
        else
            std::this_thread::yield();
        now = now_();
    }
    return startFrame(now);
}

std::optional<double> FramePacer::frameIfDue(int framesPerSecond) {
    const double now = now_();
    if (frameStart_ >= 0.0 && framesPerSecond > 0 &&
        now < due_ + 1.0 / framesPerSecond - kEarlySeconds)
        return std::nullopt;
    if (frameStart_ >= 0.0) advanceDeadline(now, framesPerSecond);
    return startFrame(now);
}

}  // namespace longshot
