// Delayed calls: an operation of a behaviour, called once after some seconds of game time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/frame_clock.h"

namespace longshot {

class Behaviour;

class DelayedCalls {
public:
    explicit DelayedCalls(const FrameClock& clock) : clock_(clock) {}

    void add(const Behaviour* owner, double delaySeconds, std::function<void()> call);
    void cancelOwnedBy(const Behaviour* owner);
    void cancelAll() { calls_.clear(); }

    // Makes every call that is due; calls added meanwhile wait for a later frame.
    void runDue();

private:
    struct Call {
        const Behaviour* owner = nullptr;
        double due = 0.0;
        std::uint64_t notBeforeFrame = 0;
        std::function<void()> call;
        bool done = false;
    };

    const FrameClock& clock_;
    std::vector<Call> calls_;
};

}  // namespace longshot
