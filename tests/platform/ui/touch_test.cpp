// Touches: taps to the topmost widget, drag controls with sensitivity, several touches at
// once, and scroll strips.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/drag_control.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_bar.h"
#include "ui_fixture.h"

namespace longshot {
namespace {

class Taps : public UiFixture {};

TEST_F(Taps, ReachTheTopmostOfOverlappingButtons) {
    Button& below = button("Below", {0.5f, 0.5f}, {400, 100});
    Button& above = button("Above", {0.5f, 0.5f}, {100, 100});
    above.onTap = {bind("Take", 2)};
    ASSERT_EQ(gestures.tap("Canvas/Above"), "");
    EXPECT_EQ(recorder->lastNumber, 2);
    EXPECT_EQ(recorder->hits, 0);
    // Beside the upper button only the lower one is under the touch.
    script.tap({500, 360});
    frames(2);
    EXPECT_EQ(recorder->hits, 1);
    (void)below;
}

TEST_F(Taps, GoToTheButtonUnderneathItsOwnParts) {
    Button& b = button("Play", {0.5f, 0.5f}, {300, 100});
    Object& icon = widget("Icon", {0, 0.5f}, {60, 60}, {40, 0}, &b.object());
    icon.add<Image>();
    widget("Text", {0.5f, 0.5f}, {200, 80}, {0, 0}, &b.object()).add<Label>().text = "PLAY";
    ASSERT_EQ(gestures.tap("Canvas/Play/Icon"), "");
    ASSERT_EQ(gestures.tap("Canvas/Play/Text"), "");
    EXPECT_EQ(recorder->hits, 2);
}

TEST_F(Taps, AreStoppedByWhatCoversTheButtonOrByItsState) {
    Button& b = button("Start", {0.5f, 0.5f}, {200, 100});
    Object& cover = widget("Cover", {0.5f, 0.5f}, {1280, 720});
    cover.add<Image>();
    ASSERT_EQ(gestures.tap("Canvas/Start"), "");
    EXPECT_EQ(recorder->hits, 0) << "an image on top catches the touch";

    cover.get<Image>()->blocksTouches = false;
    b.interactable = false;
    ASSERT_EQ(gestures.tap("Canvas/Start"), "");
    EXPECT_EQ(recorder->hits, 0) << "a button that is not interactable";

    b.interactable = true;
    ASSERT_EQ(gestures.tap("Canvas/Start"), "");
    EXPECT_EQ(recorder->hits, 1);

    // Pressed on the button and lifted beside it: no tap.
    script.drag({640, 360}, {300, 0}, 2);
    frames(4);
    EXPECT_EQ(recorder->hits, 1);
    EXPECT_FALSE(b.pressed());
}

class DragControls : public UiFixture {
protected:
    DragControls() {
        Object& pad = widget("Pad", {0, 0}, {0, 0});
        pad.get<WidgetRect>()->anchorMax = {1, 1};
        cam = &pad.add<DragControl>();
        cam->controlName = "cam";
        cam->setSensitivity(3.0f);
        button("Fire", {1, 1}, {200, 200});  // the bottom-right corner, above the pad
    }

    // Sum of both axes over the frames of a drag from `from` by `by` in `steps` steps.
    glm::vec2 dragAndSum(glm::vec2 from, glm::vec2 by, int steps) {
        glm::vec2 sum{0.0f};
        const int frameCount = script.drag(from, by, steps);
        for (int i = 0; i < frameCount; ++i) {
            world.frame(1.0 / 60);
            sum += glm::vec2(TouchControls::axis(world, "cam", "Horizontal"),
                             TouchControls::axis(world, "cam", "Vertical"));
        }
        return sum;
    }

    DragControl* cam = nullptr;
};

TEST_F(DragControls, GiveAxesOfTheDragScaledBySensitivity) {
    // 100 pixels right and 50 up, at 0.02 per canvas unit and sensitivity 3.
    const glm::vec2 sum = dragAndSum({300, 300}, {100, -50}, 5);
    EXPECT_NEAR(sum.x, 100 * 0.02f * 3, 1e-4f);
    EXPECT_NEAR(sum.y, 50 * 0.02f * 3, 1e-4f);
    EXPECT_EQ(TouchControls::axis(world, "cam", "Horizontal"), 0.0f) << "after the drag";
    EXPECT_EQ(TouchControls::axis(world, "cam", "Sideways"), 0.0f);
    EXPECT_EQ(TouchControls::axis(world, "rot", "Horizontal"), 0.0f) << "no such control";
}

TEST_F(DragControls, SensitivitySetDuringTheFrameAppliesToItsAxes) {
    script.drag({300, 300}, {40, 0}, 1);
    frames(2);
    TouchControls::setSensitivity(world, "cam", 0.75f);
    EXPECT_NEAR(TouchControls::axis(world, "cam", "Horizontal"), 40 * 0.02f * 0.75f, 1e-5f);
}

// A control that turns a zooming view narrows its axes with the tangent of the view's half
// angle against its reference; without a reference, or told a field of view that is none, it
// leaves them as they are.
TEST_F(DragControls, NarrowWithTheFieldOfViewOfTheViewTheyTurn) {
    struct Case {
        float reference;
        float fieldOfView;
        float share;  // of the unscaled axis
    };
    const float narrowed = std::tan(glm::radians(2.5f)) / std::tan(glm::radians(28.5f));
    const Case cases[] = {{57.0f, 57.0f, 1.0f},        {57.0f, 5.0f, narrowed},
                          {0.0f, 5.0f, 1.0f},          {57.0f, 0.0f, 1.0f},
                          {57.0f, -10.0f, 1.0f},       {57.0f, 180.0f, 1.0f},
                          {57.0f, std::nanf(""), 1.0f}};
    for (const Case& c : cases) {
        cam->referenceFieldOfView = c.reference;
        TouchControls::setFieldOfView(world, "cam", c.fieldOfView);
        const glm::vec2 sum = dragAndSum({300, 300}, {100, -50}, 5);
        EXPECT_NEAR(sum.x, 100 * 0.02f * 3 * c.share, 1e-4f) << c.reference << " " << c.fieldOfView;
        EXPECT_NEAR(sum.y, 50 * 0.02f * 3 * c.share, 1e-4f) << c.reference << " " << c.fieldOfView;
    }
}

TEST_F(DragControls, TouchStartingOnAButtonYieldsNone) {
    const glm::vec2 sum = dragAndSum({1200, 650}, {-400, -300}, 4);
    EXPECT_EQ(sum, glm::vec2(0.0f));
    EXPECT_EQ(recorder->hits, 0) << "lifted away from the button";
}

TEST_F(DragControls, ScaleWithTheCanvasNotThePixels) {
    ui.setScreenSize({2560, 1440});  // twice the reference: 100 pixels are 50 units
    const glm::vec2 sum = dragAndSum({300, 300}, {100, 0}, 2);
    EXPECT_NEAR(sum.x, 50 * 0.02f * 3, 1e-4f);
}

TEST_F(DragControls, SeveralTouchesAndTheMouseWorkAtOnce) {
    script.at(0, InputEvent::pointerDown({200, 200}));
    script.at(1, InputEvent::pointerMove({230, 200}));
    script.tap({1200, 650});              // the fire button, in the same frames
    script.drag({600, 300}, {10, 0}, 1);  // a second finger on the pad
    frames(1);
    EXPECT_TRUE(cam->held());
    frames(1);
    EXPECT_NEAR(cam->horizontal(), (30 + 10) * 0.02f * 3, 1e-4f);
    EXPECT_EQ(recorder->hits, 1);
    script.at(0, InputEvent::pointerUp({230, 200}));
    frames(2);
    EXPECT_FALSE(cam->held());
}

TEST_F(DragControls, ReportTheEndOfADrag) {
    cam->onDragEnd = {bind("Hit")};
    script.tap({300, 300});  // not a drag
    frames(2);
    EXPECT_EQ(recorder->hits, 0);
    dragAndSum({300, 300}, {20, 0}, 2);
    EXPECT_EQ(recorder->hits, 1);
}

class Strips : public UiFixture {
protected:
    // A 400-unit strip in the middle of the screen holding 1200 units of buttons.
    Strips() {
        Object& stripObject = widget("Strip", {0.5f, 0.5f}, {400, 100});
        strip = &stripObject.add<ScrollStrip>();
        Object& content = widget("Content", {0, 0.5f}, {1200, 100}, {0, 0}, &stripObject);
        content.get<WidgetRect>()->pivot = {0, 0.5f};
        strip->content = content.get<WidgetRect>();
        for (int i = 0; i < 6; ++i) {
            Button& b = button("Mission" + std::to_string(i), {0, 0.5f}, {200, 100}, &content);
            b.object().get<WidgetRect>()->position = {100.0f + 200.0f * i, 0};
            b.onTap = {bind("Take", i)};
        }
        Object& barObject = widget("Bar", {0.5f, 1}, {400, 20}, {0, -20});
        bar = &barObject.add<ScrollBar>();
        strip->scrollBar = bar;
    }

    ScrollStrip* strip = nullptr;
    ScrollBar* bar = nullptr;
};

TEST_F(Strips, ContentFollowsTheScrollBarAndIsClippedToTheStrip) {
    bar->setValue(0.5f);  // 800 units overflow: the content moves 400 to the left
    world.frame(1.0 / 60);
    const auto first = ui.screenRectOf(*world.scene().find("Canvas/Strip/Content/Mission2"));
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->min.x, 440.0f, 0.01f);
    // Missions 0 and 1 lie left of the strip now; a touch there does not reach them.
    script.tap({300, 360});
    frames(2);
    EXPECT_EQ(recorder->lastNumber, -1);
    ASSERT_EQ(gestures.tap("Canvas/Strip/Content/Mission2"), "");
    EXPECT_EQ(recorder->lastNumber, 2);
}

TEST_F(Strips, DragThatBeginsOnAButtonScrollsInsteadOfTapping) {
    script.drag({500, 360}, {-200, 0}, 4);  // on Mission0, 200 pixels towards the start
    frames(6);
    EXPECT_NEAR(bar->value(), 200.0f / 800.0f, 1e-4f);
    EXPECT_EQ(recorder->lastNumber, -1);
    EXPECT_FALSE(world.scene().find("Canvas/Strip/Content/Mission0")->get<Button>()->pressed());
}

}  // namespace
}  // namespace longshot
