// Timed routines and delayed calls: game-time waits, stopping, copies, silent ends.
#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace longshot {
namespace {

// Drives coroutines and delayed calls through a World and watches them by counters. Calling a
// member such as WaitThenCount only creates a Routine; start() hands it to the scene, and
// world.frame() then moves it on. Waits are in game time, so the time scale stretches or freezes
// them. Hiding or destroying the owning object ends its routines without running the rest of their
// bodies.
struct Waiter : Behaviour {
    int finished = 0;
    int steps = 0;
    Routine WaitThenCount(double seconds) {
        // The parameter has the same name as the wait function and hides it, so the call needs the
        // namespace.
        co_await longshot::seconds(seconds);
        ++finished;
    }
    Routine CountFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the wait, so the first step happens inside start(). After
            // CountFrames(3) the second and third steps come with frames one and two, and the
            // third frame leaves the loop and finishes.
            ++steps;
            co_await nextFrame();
        }
        ++finished;
    }
};

// Counts its own destruction. As a local of a coroutine it lives in the coroutine's frame, so the
// count also rises when the routine is discarded in the middle of a wait. The int it points to has
// to outlive the routine.
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

struct GuardedWaiter : Behaviour {
    int destroyedLocals = 0;
    bool reachedEnd = false;
    Routine Guarded() {
        Guard guard{&destroyedLocals};
        co_await seconds(1.0);
        reachedEnd = true;
    }
};

// Frames of 1/60 s until `done` or `limit` real seconds.
double secondsUntil(World& world, const std::function<bool()>& done, double limit) {
    // Adds up real time, whatever the time scale. The condition is tested before each frame, and
    // one that stays false simply runs the world for the whole limit.
    double elapsed = 0.0;
    while (!done() && elapsed < limit) {
        world.frame(1.0 / 60.0);
        elapsed += 1.0 / 60.0;
    }
    return elapsed;
}

TEST(Routine, TwoSecondWaitTakesFourSecondsAtHalfSpeedAndNeverEndsFrozen) {
    World world;
    auto& waiter = world.scene().createObject("w").add<Waiter>();
    world.setTimeScale(0.5);
    waiter.start(waiter.WaitThenCount(2.0));
    const double took = secondsUntil(
        world, [&] { return waiter.finished > 0; }, 10.0);
    // 2 s of game time at half speed is 4 s of real time. The margin is one and a half frames,
    // since a wait can end only on a frame.
    EXPECT_NEAR(took, 4.0, 1.5 / 60.0);

    world.setTimeScale(0.0);
    waiter.start(waiter.WaitThenCount(2.0));
    secondsUntil(
        world, [] { return false; }, 30.0);
    // Still 1 from the first wait: the second made no progress in 30 real seconds at scale 0.
    EXPECT_EQ(waiter.finished, 1);
}

TEST(Routine, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    World world;
    auto& waiter = world.scene().createObject("w").add<Waiter>();
    waiter.start(waiter.CountFrames(3));
    EXPECT_EQ(waiter.steps, 1);
    world.frame(0.01);
    EXPECT_EQ(waiter.steps, 2);
    world.frame(0.01);
    world.frame(0.01);
    EXPECT_EQ(waiter.finished, 1);
}

TEST(Routine, StartingTwiceRunsTwoCopiesAndStopTakesOne) {
    World world;
    auto& waiter = world.scene().createObject("w").add<Waiter>();
    RoutineHandle first = waiter.start(waiter.WaitThenCount(0.5));
    waiter.start(waiter.WaitThenCount(0.5));
    EXPECT_EQ(world.scene().routines().runningCount(), 2u);
    // The handle names one run, not the coroutine function, so the second copy keeps going and is
    // the one counted at the end. The stopped run is gone at once, without waiting for a frame.
    waiter.stop(first);
    EXPECT_FALSE(world.scene().routines().isRunning(first));
    secondsUntil(
        world, [] { return false; }, 1.0);
    EXPECT_EQ(waiter.finished, 1);
}

TEST(Routine, EndsSilentlyWhenItsObjectIsHiddenOrDestroyed) {
    World world;
    Object& parent = world.scene().createObject("parent");
    auto& hidden = world.scene().createObject("h", &parent).add<GuardedWaiter>();
    hidden.start(hidden.Guarded());
    world.frame(0.1);
    parent.setShown(false);  // hiding a parent hides the owner too
    // No frame has run since the parent was hidden, so the routine was destroyed inside setShown
    // itself.
    EXPECT_EQ(hidden.destroyedLocals, 1);
    parent.setShown(true);
    // Twice the length of the wait, to show that becoming visible does not revive the old routine.
    secondsUntil(
        world, [] { return false; }, 2.0);
    EXPECT_FALSE(hidden.reachedEnd);
    EXPECT_NE(hidden.start(hidden.Guarded()).id, 0u);

    secondsUntil(
        world, [] { return false; }, 1.1);
    EXPECT_TRUE(hidden.reachedEnd);  // a fresh start after showing again runs to its end

    int doomedLocals = 0;
    Object& doomedObject = world.scene().createObject("d");
    auto& doomed = doomedObject.add<Waiter>();
    // The counter is passed as a parameter, not captured. Captures live in the lambda object,
    // which is gone at the end of this statement, while parameters are copied into the coroutine's
    // frame and last as long as it does.
    doomed.start([](int* destroyed) -> Routine {
        Guard guard{destroyed};
        co_await seconds(0.5);
        ADD_FAILURE() << "a destroyed owner's routine went on";
    }(&doomedLocals));
    world.scene().destroy(doomedObject);
    world.frame(0.01);
    EXPECT_EQ(doomedLocals, 1);
    // Runs past the 0.5 s wait, so a routine that had survived its owner would reach ADD_FAILURE.
    secondsUntil(
        world, [] { return false; }, 1.0);
    EXPECT_EQ(world.scene().routines().runningCount(), 0u);
}

struct SelfHider : Behaviour {
    bool after = false;
    Routine HideSelf() {
        co_await nextFrame();
        // The running body cannot be torn down under itself, so the assignment after this still
        // happens. The next co_await does not return, which is why `after` stays true.
        object().setShown(false);  // ends this very routine while it runs
        after = true;
        co_await seconds(0.1);
        after = false;
    }
};

TEST(Routine, HidingItsOwnObjectFromInsideEndsItAtTheNextWait) {
    World world;
    auto& hider = world.scene().createObject("s").add<SelfHider>();
    hider.start(hider.HideSelf());
    world.frame(0.01);
    // Two frames of 0.2 s are more than the 0.1 s wait needs, so a routine still alive would have
    // set `after` back to false.
    world.frame(0.2);
    world.frame(0.2);
    EXPECT_TRUE(hider.after);
    EXPECT_EQ(world.scene().routines().runningCount(), 0u);
}

TEST(DelayedCall, FiresAfterGameSecondsAndNotAfterItsOwnerIsGone) {
    World world;
    Object& object = world.scene().createObject("o");
    auto& owner = object.add<Waiter>();
    int calls = 0;
    world.setTimeScale(0.5);
    owner.callLater(1.0, [&] { ++calls; });
    secondsUntil(
        world, [&] { return calls > 0; }, 5.0);
    // Measured on the game clock: the call fires after 1 s of game time, give or take a frame,
    // although 2 s of real time have passed at half speed.
    EXPECT_NEAR(world.clock().gameTime, 1.0, 1.0 / 60.0);

    // The callback touches only a local counter, so a late call would show up as a second count.
    // The 5 real seconds below are 2.5 s of game time, well past the delay.
    owner.callLater(1.0, [&] { ++calls; });
    world.scene().destroy(object);
    secondsUntil(
        world, [] { return false; }, 5.0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace longshot
