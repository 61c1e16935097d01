// Layout: anchored rectangles on landscape and portrait screens, scaling, draw order, and
// how buttons look pressed and disabled.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/ui/button.h"
#include "platform/ui/covered_by.h"
#include "platform/ui/drag_control.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pop_up.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_scale.h"
#include "ui_fixture.h"

namespace longshot {
namespace {

// Builds widgets under a 1280 x 720 canvas and checks where they land, in pixels with y growing
// downwards. The placement tests ask the UI system for one object's rectangle straight after a
// change. The drawing tests change something, run a frame and then read the views, since those
// show what the last frame laid out. One fixture starts with a few anchored widgets, while the
// other starts with a bare canvas and feeds scripted touches. A missing rectangle ends only the
// comparing helper, so the test goes on to its next check.
void expectRect(const std::optional<ScreenRect>& rect, ScreenRect expected, const char* what) {
    ASSERT_TRUE(rect) << what;
    EXPECT_NEAR(rect->min.x, expected.min.x, 0.01f) << what;
    EXPECT_NEAR(rect->min.y, expected.min.y, 0.01f) << what;
    EXPECT_NEAR(rect->max.x, expected.max.x, 0.01f) << what;
    EXPECT_NEAR(rect->max.y, expected.max.y, 0.01f) << what;
}

// The shared widgets cover the ways to anchor: a point in the middle, a corner with its own pivot,
// a stretch over both axes, and a stretch over one axis inside another widget.
class Layout : public UiFixture {
protected:
    Layout() {
        widget("Centre", {0.5f, 0.5f}, {200, 100});
        // A badge 10 units in from the top-right corner.
        Object& badge = widget("Badge", {1, 0}, {100, 50}, {-10, 10});
        // With the pivot in its own top-right corner, the position places that corner: (1280 - 10,
        // 0 + 10) = (1270, 10), and the badge reaches 100 left and 50 down from there.
        badge.get<WidgetRect>()->pivot = {1, 0};
        // A panel filling the screen but for a 20-unit margin, with a bar along its bottom.
        Object& panel = widget("Panel", {0, 0}, {-40, -40});
        // Between spread anchors the size is added to the stretch: 1280 - 40 = 1240 wide and 720 -
        // 40 = 680 high, centred, which leaves 20 on each side.
        panel.get<WidgetRect>()->anchorMax = {1, 1};
        Object& bar = widget("Bar", {0, 1}, {0, 30}, {0, 0}, &panel);
        bar.get<WidgetRect>()->anchorMax = {1, 1};
        // A pivot on the bottom edge makes the 30 units grow upwards from the panel's bottom at
        // 700, so the bar spans 670 to 700.
        bar.get<WidgetRect>()->pivot = {0.5f, 1};
    }

    // The path must name an object that exists, as the result of the search is dereferenced
    // unchecked. A hidden object gives an empty optional.
    std::optional<ScreenRect> rectOf(const char* path) {
        return ui.screenRectOf(*world.scene().find(path));
    }
};

TEST_F(Layout, LandscapeAtTheReferenceSizeIsUnscaled) {
    expectRect(rectOf("Canvas/Centre"), {{540, 310}, {740, 410}}, "centre");
    expectRect(rectOf("Canvas/Badge"), {{1170, 10}, {1270, 60}}, "badge");
    expectRect(rectOf("Canvas/Panel"), {{20, 20}, {1260, 700}}, "panel");
    expectRect(rectOf("Canvas/Panel/Bar"), {{20, 670}, {1260, 700}}, "bar");
}

TEST_F(Layout, PortraitMatchedToWidthScalesEverything) {
    // At 0 only the width counts, so the scale is 720 / 1280 = 0.5625 and the extra height becomes
    // more canvas units.
    canvas->matchWidthOrHeight = 0.0f;
    ui.setScreenSize({720, 1280});
    const float s = 720.0f / 1280.0f;  // the canvas is 1280 x 2275.6 units on this screen
    expectRect(rectOf("Canvas/Centre"),
               {{360 - 100 * s, 640 - 50 * s}, {360 + 100 * s, 640 + 50 * s}}, "centre");
    expectRect(rectOf("Canvas/Badge"), {{720 - 110 * s, 10 * s}, {720 - 10 * s, 60 * s}}, "badge");
    expectRect(rectOf("Canvas/Panel"), {{20 * s, 20 * s}, {720 - 20 * s, 1280 - 20 * s}}, "panel");
    expectRect(rectOf("Canvas/Panel/Bar"), {{20 * s, 1280 - 50 * s}, {720 - 20 * s, 1280 - 20 * s}},
               "bar");
}

TEST_F(Layout, HalfWayMatchIsFairToWideAndTallScreens) {
    // Twice as wide, same height: the canvas grows by the geometric mean of 2 and 1.
    EXPECT_NEAR(canvas->scaleFor({2560, 720}), std::sqrt(2.0f), 1e-5f);
    // The ratios are 720 / 1280 = 0.5625 and 1280 / 720 = 1.778. Their product is 1, so the
    // geometric mean is 1 too.
    EXPECT_NEAR(canvas->scaleFor({720, 1280}), 1.0f, 1e-5f);
    canvas->matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(canvas->scaleFor({2560, 1440}), 2.0f, 1e-5f);
}

TEST_F(Layout, ObjectScaleShrinksTheWidgetAndItsChildrenAboutThePivot) {
    Object& centre = *world.scene().find("Canvas/Centre");
    widget("Dot", {1, 1}, {10, 10}, {0, 0}, &centre);
    // The pivot stays at (640, 360) while 200 x 100 becomes 100 x 50. The dot sits on the corner,
    // now (690, 385), and its 10 units shrink to 5.
    centre.setLocalScale({0.5f, 0.5f, 1});
    expectRect(rectOf("Canvas/Centre"), {{590, 335}, {690, 385}}, "centre");
    expectRect(rectOf("Canvas/Centre/Dot"), {{687.5f, 382.5f}, {692.5f, 387.5f}}, "dot");
}

TEST_F(Layout, ChildrenOfATurnedWidgetTurnWithItAboutItsPivot) {
    Object& centre = *world.scene().find("Canvas/Centre");
    widget("Dot", {1, 0.5f}, {10, 10}, {0, 0}, &centre);
    // The dot's middle starts 100 to the right of the pivot, at (740, 360). The turn carries it to
    // 100 above, (640, 260).
    centre.setLocalEulerAngles({0, 0, 90});  // a quarter turn counter-clockwise
    expectRect(rectOf("Canvas/Centre/Dot"), {{635, 255}, {645, 265}}, "dot");
}

TEST_F(Layout, ViewsFollowTreeOrderAndSkipHiddenObjects) {
    Object& panel = *world.scene().find("Canvas/Panel");
    panel.add<Image>().setEnabled(false);
    world.scene().find("Canvas/Badge")->setShown(false);
    world.frame(1.0 / 60);
    std::vector<std::string> order;
    for (const WidgetView& view : ui.views()) order.push_back(view.object->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "Centre", "Panel", "Bar"}));
    // A switched-off image is not drawn, but the panel's children are.
    EXPECT_EQ(ui.views()[2].image, nullptr);
    EXPECT_FALSE(ui.screenRectOf(*world.scene().find("Canvas/Badge")));
}

// What is drawn is laid out again only when something changed; every kind of change that code
// makes between frames, with no touch about, must reach the drawn views.
TEST_F(Layout, DrawnViewsFollowWhatCodeChangesBetweenFrames) {
    Object& centre = *world.scene().find("Canvas/Centre");
    Slider& slider = widget("Zoom", {0.5f, 1}, {500, 40}, {0, -40}).add<Slider>();
    Object& handle = widget("Handle", {0, 0}, {20, 0}, {0, 0}, &slider.object());
    handle.get<WidgetRect>()->anchorMax = {0, 1};
    slider.handleRect = handle.get<WidgetRect>();
    Object& pause = widget("Pause", {0.5f, 0.5f}, {400, 300});
    PopUp& popUp = pause.add<PopUp>();
    pause.setShown(false);
    Image& image = world.scene().find("Canvas/Panel")->add<Image>();
    frames(2);
    // Looks the view up afresh on each call, because a frame may lay the views out again. Null
    // means that the widget was not drawn.
    auto drawn = [&](const char* name) -> const WidgetView* {
        for (const WidgetView& v : ui.views())
            if (v.object->name() == name) return &v;
        return nullptr;
    };
    // A copy, so that it still holds the unscaled size after the next frame.
    const ScreenRect centreAt = drawn("Centre")->rect;

    centre.setLocalScale({0.5f, 0.5f, 1});
    frames(1);
    EXPECT_EQ(drawn("Centre")->rect.size(), centreAt.size() * 0.5f) << "scaled";
    for (float turned : {10.0f, 20.0f, 30.0f}) {
        centre.rotate({0, 0, 10});
        frames(1);
        EXPECT_NEAR(drawn("Centre")->rotation, turned, 1e-3f) << "turned on every frame";
    }
    const float handleX = drawn("Handle")->rect.centre().x;
    slider.setValue(0.5f);
    frames(1);
    EXPECT_NE(drawn("Handle")->rect.centre().x, handleX) << "the handle follows the value";

    Object& badge = *world.scene().find("Canvas/Badge");
    badge.setShown(false);
    image.setEnabled(false);
    frames(1);
    EXPECT_EQ(drawn("Badge"), nullptr) << "hidden";
    EXPECT_EQ(drawn("Panel")->image, nullptr) << "switched off";
    // Turned while hidden, as a loading spinner behind its panel is: shown turned.
    badge.rotate({0, 0, 45});
    // This frame runs with the badge turned but still hidden, so the turn has to survive until the
    // badge is shown.
    frames(1);
    badge.setShown(true);
    frames(1);
    EXPECT_NEAR(drawn("Badge")->rotation, 45.0f, 1e-3f) << "turned while hidden";

    popUp.show();
    frames(1);
    const float opening = drawn("Pause")->alpha;
    frames(1);
    EXPECT_GT(drawn("Pause")->alpha, opening) << "a pop-up fades in frame by frame";

    ui.setScreenSize({640, 360});
    frames(1);
    EXPECT_NEAR(drawn("Canvas")->rect.max.x, 640.0f, 0.01f) << "a new screen size";

    // The player's text size, as the game reads it from where it keeps it, once nothing else
    // moves (the pop-up has opened).
    frames(60);
    float textSize = 1.25f;
    // The function reads the local variable by reference, so the later assignment reaches the UI
    // system only if it asks again.
    registerTextScale([&textSize](const World&) { return textSize; });
    // The registration outlives the test body, but the variable it refers to does not. Declared
    // after that variable, this guard is destroyed first and clears the registration however the
    // test ends.
    const struct Unregister {
        ~Unregister() { registerTextScale({}); }
    } unregister;
    frames(1);
    EXPECT_FLOAT_EQ(drawn("Centre")->textScale, 1.25f) << "a new text size";
    textSize = 1.0f;
    frames(1);
    EXPECT_FLOAT_EQ(drawn("Centre")->textScale, 1.0f) << "the text size back";
}

}  // namespace
}  // namespace longshot

namespace longshot {
namespace {

class ButtonLook : public UiFixture {
protected:
    // Throws when the widget was not drawn, which fails the test at once. The reference points
    // into the current views, so callers copy the rectangles they compare after later frames.
    const WidgetView& view(const char* name) {
        for (const WidgetView& v : ui.views())
            if (v.object->name() == name) return v;
        throw std::runtime_error(std::string("no view of ") + name);
    }
};

// A drag control's drag moves no widget, and the views are not laid out again for it; what
// other touches do meanwhile is drawn at once.
TEST_F(ButtonLook, WhatOtherTouchesDoIsDrawnWhileADragControlIsDragged) {
    Object& pad = widget("Pad", {0, 0}, {0, 0});
    pad.get<WidgetRect>()->anchorMax = {1, 1};
    pad.add<DragControl>().controlName = "cam";
    Button& fire = button("Fire", {1, 1}, {200, 200});
    Slider& slider = widget("Zoom", {0.5f, 1}, {500, 40}, {0, -40}).add<Slider>();
    Object& handle = widget("Handle", {0, 0}, {20, 0}, {0, 0}, &slider.object());
    handle.get<WidgetRect>()->anchorMax = {0, 1};
    slider.handleRect = handle.get<WidgetRect>();
    frames(1);
    const ScreenRect fireUp = view("Fire").rect;
    const glm::vec2 zoomAt = view("Zoom").rect.centre();

    glm::vec2 aim{300, 300};
    script.at(0, InputEvent::touchDown(1, aim));
    frames(1);
    // Moves touch 1 on each frame it runs, so the drag never pauses while the other touches act.
    // Events queued just before a call play in its first frame.
    auto dragOn = [&](int count) {
        for (int i = 0; i < count; ++i) {
            aim += glm::vec2(4, 2);
            script.at(0, InputEvent::touchMove(1, aim));
            frames(1);
        }
    };
    dragOn(3);
    script.at(0, InputEvent::touchDown(2, fireUp.centre()));
    dragOn(1);
    EXPECT_NEAR(view("Fire").rect.size().x, fireUp.size().x * fire.pressedScale, 0.5f);
    dragOn(3);
    // Slid off the button, the touch leaves it up, and lifted there taps nothing.
    script.at(0, InputEvent::touchMove(2, {900, 300}));
    dragOn(1);
    EXPECT_EQ(view("Fire").rect, fireUp);
    script.at(0, InputEvent::touchUp(2, {900, 300}));
    dragOn(1);
    EXPECT_EQ(recorder->hits, 0);

    script.at(0, InputEvent::touchDown(3, zoomAt));
    dragOn(1);
    const float handleX = view("Handle").rect.centre().x;
    // The touch ends at x = 790, still inside the slider, which spans 390 to 890, so the handle
    // can follow the whole 150 pixels.
    script.at(0, InputEvent::touchMove(3, zoomAt + glm::vec2(150, 0)));
    dragOn(1);
    EXPECT_NEAR(view("Handle").rect.centre().x, handleX + 150, 1.0f) << "the handle follows";
}

TEST_F(ButtonLook, APressedButtonSinksWithItsTextAndADisabledOneFadesItsChildren) {
    Button& b = button("Start", {0.5f, 0.5f}, {200, 100});
    b.object().add<Image>();
    // A child with no button of its own, so a change in its size or tint can only come from its
    // parent.
    widget("Text", {0.5f, 0.5f}, {160, 60}, {0, 0}, &b.object()).add<Label>().text = "START";
    frames(1);
    const ScreenRect up = view("Start").rect;
    const ScreenRect textUp = view("Text").rect;

    script.at(0, InputEvent::touchDown(7, {640, 360}));
    frames(2);
    ASSERT_TRUE(b.pressed());
    EXPECT_NEAR(view("Start").rect.size().x, up.size().x * b.pressedScale, 0.5f);
    EXPECT_NEAR(view("Text").rect.size().x, textUp.size().x * b.pressedScale, 0.5f);
    EXPECT_NEAR(view("Start").rect.centre().x, up.centre().x, 0.5f) << "about its middle";
    EXPECT_EQ(view("Text").tint, b.pressedTint);
    script.at(0, InputEvent::touchUp(7, {640, 360}));
    frames(2);
    EXPECT_EQ(view("Start").rect, up);

    b.interactable = false;
    frames(1);
    EXPECT_EQ(view("Start").tint, b.disabledTint);
    EXPECT_EQ(view("Text").tint, b.disabledTint) << "the label fades with its button";

    // Switched off, it takes no touch either, and looks so.
    b.interactable = true;
    b.setEnabled(false);
    frames(1);
    EXPECT_EQ(view("Start").tint, b.disabledTint);
    EXPECT_EQ(view("Text").tint, b.disabledTint);
}

}  // namespace
}  // namespace longshot

namespace longshot {
namespace {

TEST_F(ButtonLook, AWidgetCoveredByAShownPanelIsNeitherDrawnNorTouched) {
    Object& panel = widget("Panel", {0.5f, 0.5f}, {400, 300});
    panel.setShown(false);
    Object& hint = widget("Hint", {0.5f, 0.9f}, {300, 60});
    widget("Text", {0.5f, 0.5f}, {200, 40}, {0, 0}, &hint);
    // The panel spans y 210 to 510 and the hint 618 to 678. They do not overlap, so the hint
    // disappears because of this link and not because of where the panel lies.
    hint.add<CoveredBy>().covers.push_back(&panel);
    Button& under = button("Under", {0.5f, 0.9f}, {100, 50}, &hint);
    // Runs a frame before it looks, so each check sees the change made just above it.
    auto drawn = [&](const char* name) {
        frames(1);
        return std::ranges::any_of(ui.views(),
                                   [&](const WidgetView& v) { return v.object->name() == name; });
    };
    EXPECT_TRUE(drawn("Hint"));
    EXPECT_TRUE(drawn("Text"));
    panel.setShown(true);
    EXPECT_FALSE(drawn("Hint"));
    EXPECT_FALSE(drawn("Text"));
    // The hint's top is at 618 and the button is anchored at 0.9 of its 60 units: 618 + 54 = 672.
    script.tap({640, 672});  // where the button in the hint is
    frames(3);
    EXPECT_EQ(recorder->hits, 0);
    EXPECT_TRUE(hint.shown()) << "its own state is left alone";
    panel.setShown(false);
    EXPECT_TRUE(drawn("Hint"));
    // The same tap as before now counts, which shows that the earlier one missed because of the
    // cover and not because of its position.
    script.tap({640, 672});
    frames(3);
    EXPECT_EQ(recorder->hits, 1);
    EXPECT_FALSE(under.pressed());
}

}  // namespace
}  // namespace longshot
