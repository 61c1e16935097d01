// Timed routines: C++20 coroutines owned by a behaviour that wait for game seconds or the next
// frame between their steps.
//
//     Routine Fire() { co_await seconds(0.2); shootNow = true; }
//     RoutineHandle handle = start(Fire());
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/frame_clock.h"

namespace longshot {

class Behaviour;

struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine(coroutines::coroutine_handle<promise_type>::from_promise(*this));
        }
        coroutines::suspend_always initial_suspend() noexcept { return {}; }
        coroutines::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coroutines::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

// What a routine can wait for.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = wait; }
    void await_resume() const noexcept {}
};

// Waits this many seconds of game time: longer at a low time scale, forever at time scale 0.
inline RoutineAwaiter seconds(double duration) {
    return {{RoutineWait::Kind::GameSeconds, duration}};
}
// Waits until the routines' turn of the next frame.
inline RoutineAwaiter nextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0.0}};
}

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Runs the routines of one scene. Every wait lasts at least until the next frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait; then it belongs to `owner`.
    RoutineHandle start(const Behaviour* owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopOwnedBy(const Behaviour* owner);
    void stopAll();
    bool isRunning(RoutineHandle handle) const;
    std::size_t runningCount() const;

    // Resumes every routine whose wait has ended.
    void resumeDue();

private:
    struct Entry {
        Routine::Handle handle;
        const Behaviour* owner = nullptr;
        std::uint64_t id = 0;
        RoutineWait::Kind kind = RoutineWait::Kind::NextFrame;
        double until = 0.0;
        std::uint64_t notBeforeFrame = 0;
        bool stopped = false;
    };

    // Resumes entry `index`; afterwards either records its next wait or ends it.
    void resume(std::size_t index);
    void end(Entry& entry);
    void removeEnded();

    const FrameClock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    std::uint64_t runningId_ = 0;  // the routine being resumed, which must not be destroyed yet
    bool hasStopped_ = false;
};

}  // namespace longshot
