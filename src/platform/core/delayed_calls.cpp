/*
 * Keeps pending calls in a list; cancelling or running one marks it done, and runDue() erases the
 * marked entries after its pass.
 */
#include "platform/core/delayed_calls.h"

namespace longshot {

void DelayedCalls::add(const Behaviour* owner, double delaySeconds, std::function<void()> call) {
    // The next frame is the earliest, so even a zero delay does not run in the frame that asked.
    calls_.push_back({owner, clock_.gameTime + delaySeconds, clock_.frame + 1, std::move(call)});
}

void DelayedCalls::cancelOwnedBy(const Behaviour* owner) {
    for (Call& call : calls_)
        if (call.owner == owner) call.done = true;
}

void DelayedCalls::runDue() {
    // Summed frame times can fall a hair short of the due time.
    constexpr double kTolerance = 1e-9;
    // Fixed before the loop, so calls added by a running call are not visited in this pass.
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].done || clock_.frame < calls_[i].notBeforeFrame ||
            clock_.gameTime + kTolerance < calls_[i].due)
            continue;
        calls_[i].done = true;
        // Move the call out first: it may add calls and so move the list.
        std::function<void()> call = std::move(calls_[i].call);
        call();
    }
    std::erase_if(calls_, [](const Call& c) { return c.done; });
}

}  // namespace longshot
