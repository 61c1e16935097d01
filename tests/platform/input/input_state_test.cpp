// Input state: keys per frame, touch phases and deltas, the mouse as a touch, scripted gestures.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_input.h"

namespace longshot {
namespace {

class ScriptedFrames : public ::testing::Test {
protected:
    // Runs one frame of the scripted source into the state.
    const InputState& frame() {
        // The list is emptied first so that events of the previous frame are not fed in again.
        // Collecting must come before advancing, and each advance counts as one frame. The
        // returned reference is to the shared state, which the next call changes.
        events.clear();
        script.collect(events);
        state.advance(events);
        return state;
    }

    ScriptedInput script;
    InputState state;
    std::vector<InputEvent> events;
};

TEST_F(ScriptedFrames, KeyIsPressedInOneFrameAndDownUntilReleased) {
    // The script also supplies the release, one frame later, so the key is down for a single
    // frame.
    script.pressKey(Key::A);
    frame();
    EXPECT_TRUE(state.keyPressed(Key::A));
    EXPECT_TRUE(state.keyDown("A"));
    // Names are matched without regard to case, and an unknown name reads as not held instead of
    // failing.
    EXPECT_TRUE(state.keyDown("a"));
    EXPECT_FALSE(state.keyDown(Key::Space));
    EXPECT_FALSE(state.keyDown("NoSuchKey"));
    frame();
    EXPECT_FALSE(state.keyPressed(Key::A));
    EXPECT_FALSE(state.keyDown(Key::A));
    // The release, like the press, is reported for one frame only.
    EXPECT_TRUE(state.keyReleased(Key::A));
    frame();
    EXPECT_FALSE(state.keyReleased(Key::A));
}

TEST(KeyNames, NamesGoBothWays) {
    for (const char* name : {"A", "H", "Space", "Escape", "Enter", "Backspace", "0", "9"}) {
        const auto key = keyFromName(name);
        // Stops the test here, since the next line reads the key's value.
        ASSERT_TRUE(key) << name;
        EXPECT_EQ(keyName(*key), name);
    }
    EXPECT_FALSE(keyFromName(""));
    EXPECT_FALSE(keyFromName("Spacebar"));
}

TEST_F(ScriptedFrames, DragGoesThroughBeganMovedEndedWithDeltas) {
    // Three steps share the distance, (10, -20) each. With the start and the lift this takes five
    // frames, and in the sixth the touch is gone.
    script.drag({100, 100}, {30, -60}, 3);
    frame();
    ASSERT_EQ(state.touches().size(), 1u);
    // The script picks the id, so it is read here instead of assumed.
    const int id = state.touches()[0].id;
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(state.touches()[0].delta, glm::vec2(0, 0));
    for (int step = 1; step <= 3; ++step) {
        frame();
        ASSERT_NE(state.touch(id), nullptr);
        EXPECT_EQ(state.touch(id)->phase, TouchPhase::Moved);
        EXPECT_NEAR(state.touch(id)->delta.x, 10.0f, 1e-4f);
        EXPECT_NEAR(state.touch(id)->delta.y, -20.0f, 1e-4f);
    }
    frame();
    EXPECT_EQ(state.touch(id)->phase, TouchPhase::Ended);
    // The lifted touch is still listed for this frame, at (100 + 30, 100 - 60).
    EXPECT_EQ(state.touch(id)->position, glm::vec2(130, 40));
    frame();
    EXPECT_TRUE(state.touches().empty());
}

TEST_F(ScriptedFrames, TouchLiftedInTheFrameItBeganEndsInTheNext) {
    // All three events fall in one frame. The state shows only the start and holds back the rest,
    // so a quick tap still passes through both phases. The next frame folds the move and the lift
    // into one delta, 20 - 10 = 10.
    script.at(0, InputEvent::touchDown(7, {10, 10}));
    script.at(0, InputEvent::touchMove(7, {15, 10}));
    script.at(0, InputEvent::touchUp(7, {20, 10}));
    frame();
    ASSERT_NE(state.touch(7), nullptr);
    EXPECT_EQ(state.touch(7)->phase, TouchPhase::Began);
    EXPECT_EQ(state.touch(7)->position, glm::vec2(10, 10));
    frame();
    EXPECT_EQ(state.touch(7)->phase, TouchPhase::Ended);
    EXPECT_EQ(state.touch(7)->delta, glm::vec2(10, 0));
}

TEST_F(ScriptedFrames, MouseActsAsOneTouchWhileItsButtonIsHeld) {
    // The first argument of `at` is the frame, counted from 0. Moving with no button held updates
    // the pointer but makes no touch.
    script.at(0, InputEvent::pointerMove({5, 5}));
    script.at(1, InputEvent::pointerDown({50, 60}));
    script.at(2, InputEvent::pointerMove({70, 60}));
    script.at(3, InputEvent::pointerUp({70, 60}));
    frame();
    EXPECT_TRUE(state.touches().empty());
    EXPECT_EQ(state.pointer(), glm::vec2(5, 5));
    frame();
    ASSERT_NE(state.touch(kMouseTouchId), nullptr);
    EXPECT_EQ(state.touch(kMouseTouchId)->phase, TouchPhase::Began);
    frame();
    // Measured from the press at x = 50 and not from the earlier hover at x = 5.
    EXPECT_EQ(state.touch(kMouseTouchId)->delta, glm::vec2(20, 0));
    EXPECT_EQ(state.pointer(), glm::vec2(70, 60));
    frame();
    EXPECT_EQ(state.touch(kMouseTouchId)->phase, TouchPhase::Ended);
}

TEST_F(ScriptedFrames, SeveralTouchesAtOnceOldestFirst) {
    script.drag({0, 0}, {10, 0}, 2);
    // Begins one frame after the drag, so by the second frame the drag is already moving and,
    // being older, comes first.
    script.at(1, InputEvent::touchDown(99, {300, 300}));
    frame();
    frame();
    ASSERT_EQ(state.touches().size(), 2u);
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(state.touches()[1].id, 99);
    EXPECT_EQ(state.touches()[1].phase, TouchPhase::Began);
}

TEST(InputSystem, MakesTheStateOncePerFrame) {
    World world;
    ScriptedInput script;
    // Joins the world on construction, so running a world frame also updates the input, and
    // `inputOf` finds it.
    InputSystem input(world, &script);
    script.pressKey(Key::Space);
    world.frame(1.0 / 60);
    EXPECT_TRUE(inputOf(world).keyPressed(Key::Space));
    // A second ask in the same frame does not move on to the next one.
    EXPECT_TRUE(input.update(world).keyPressed(Key::Space));
    world.frame(1.0 / 60);
    EXPECT_FALSE(inputOf(world).keyDown(Key::Space));
}

}  // namespace
}  // namespace longshot
