// Widgets: slider values and drags, pop-up transitions at time scale 0, text field edits and
// on-screen keys, notices, image fills, and the scenario gestures' errors.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/input/input_system.h"
#include "platform/ui/count_up.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/notice.h"
#include "platform/ui/pop_up.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"
#include "ui_fixture.h"

namespace longshot {
namespace {

// Sets values on a bare slider and a bare image first, then builds widgets on the fixture's canvas
// and drives them with gestures, scripted input and stepped frames. A gesture returns an empty
// string when it worked and a message when it did not, so an ASSERT_EQ against the empty string
// stops a test whose input never landed. Bound operations report to the recorder, whose last
// number and last text show what an operation was given. Many checks depend on the seconds stepped
// since the call before them.
TEST(SliderValues, StayInRangeAndWholeWhenAsked) {
    Slider zoom;
    zoom.minValue = 5;
    zoom.maxValue = 30;
    zoom.wholeNumbers = true;
    // 28.5 must give 29: halves round up, where rounding to the nearest even number would give 28.
    // 40 and -3 lie outside the range and are held at its ends.
    const std::pair<float, float> cases[] = {{12.4f, 12}, {12.6f, 13}, {28.5f, 29}, {40, 30},
                                             {-3, 5},     {30, 30},    {5, 5}};
    for (auto [given, held] : cases) {
        zoom.setValue(given);
        EXPECT_EQ(zoom.value(), held) << given;
    }
    // The last case of the table left the value at 5, so the expectation below depends on the
    // table's order.
    zoom.setValue(std::nanf(""));
    EXPECT_EQ(zoom.value(), 5) << "a NaN leaves the value as it was";
    zoom.wholeNumbers = false;
    zoom.setValue(12.25f);
    EXPECT_EQ(zoom.value(), 12.25f);
}

TEST(ImageFill, IsClampedAndANaNReadsEmpty) {
    Image bar;
    // A NaN is unequal to everything, itself included, so its case needs a plain number as the
    // expected fill.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {1.5f, 1}, {-1, 0}, {std::nanf(""), 0}};
    for (auto [given, held] : cases) {
        bar.setFillAmount(given);
        EXPECT_EQ(bar.fillAmount(), held) << given;
    }
}

class Widgets : public UiFixture {
protected:
    Slider& zoomSlider() {
        Object& o = widget("Zoom", {0.5f, 0.5f}, {500, 40});
        Slider& s = o.add<Slider>();
        s.minValue = 5;
        s.maxValue = 30;
        s.wholeNumbers = true;
        // Set before onChange is bound, so the starting value cannot reach the recorder and be
        // taken for a drag's result.
        s.setValue(30);
        Object& handle = widget("Handle", {0, 0}, {20, 0}, {0, 0}, &o);
        handle.get<WidgetRect>()->anchorMax = {0, 1};
        handle.add<Image>();
        s.handleRect = handle.get<WidgetRect>();
        s.onChange = {bind("Take")};
        return s;
    }
};

TEST_F(Widgets, SliderDraggedToAValueCallsItsOperationWithIt) {
    Slider& zoom = zoomSlider();
    // The gesture takes the wanted value, not a position: 12 lies (12 - 5) / 25 = 0.28 of the way
    // along the track.
    ASSERT_EQ(gestures.slider("Canvas/Zoom", 12), "");
    EXPECT_EQ(zoom.value(), 12);
    EXPECT_EQ(recorder->lastNumber, 12);
    // The handle now sits where 12 lies on the track.
    const auto handle = ui.screenRectOf(*world.scene().find("Canvas/Zoom/Handle"));
    ASSERT_TRUE(handle);
    // The track is 500 wide with its left edge at 390, so 12 belongs at 390 + 140 = 530. The
    // handle's centre travels the track's full width; its own 20 are not taken off.
    EXPECT_NEAR(handle->centre().x, 390 + 500 * (12 - 5) / 25.0f, 0.01f);

    zoom.interactable = false;
    EXPECT_NE(gestures.slider("Canvas/Zoom", 20), "");
    EXPECT_EQ(zoom.value(), 12);
}

TEST_F(Widgets, PopUpsOpenAndCloseOnRealTimeAtTimeScaleZero) {
    Object& panel = widget("Pause", {0.5f, 0.5f}, {400, 300});
    PopUp& popUp = panel.add<PopUp>();
    popUp.duration = 0.2f;
    panel.setShown(false);
    world.setTimeScale(0.0);

    popUp.show();
    EXPECT_TRUE(panel.shown());
    // Half of the 0.2 s duration. The alpha is checked to lie strictly between its ends, which
    // leaves the shape of the curve free to change.
    world.frame(0.1);
    EXPECT_TRUE(popUp.inTransition());
    EXPECT_GT(popUp.alpha(), 0.0f);
    EXPECT_LT(popUp.alpha(), 1.0f);
    // The screen rectangle includes the pop-up's scale, so a panel that is still opening measures
    // less than its 400 width.
    const auto halfWay = ui.screenRectOf(panel);
    ASSERT_TRUE(halfWay);
    EXPECT_LT(halfWay->size().x, 400.0f);
    world.frame(0.1);
    EXPECT_FALSE(popUp.inTransition());
    EXPECT_EQ(popUp.alpha(), 1.0f);
    EXPECT_EQ(popUp.scale(), 1.0f);

    popUp.hide();
    // While closing, isOpen is already false but the object stays shown. 0.15 s falls short of the
    // 0.2 s duration and the second step, 0.30 s in all, passes it.
    world.frame(0.15);
    EXPECT_TRUE(panel.shown()) << "still closing";
    EXPECT_FALSE(popUp.isOpen());
    world.frame(0.15);
    EXPECT_FALSE(panel.shown());

    // Showing the object directly plays the opening too.
    panel.setShown(true);
    EXPECT_TRUE(popUp.inTransition());
    world.frame(0.25);
    EXPECT_TRUE(popUp.isOpen());
    EXPECT_FALSE(popUp.inTransition());

    // A parent hidden while it closes keeps it closed when the parent comes back.
    Object& canvas = *panel.parent();
    popUp.hide();
    world.frame(0.05);
    // No frame runs between hiding and showing the canvas, and only 0.05 s of the closing has
    // passed, so hiding the parent must itself settle the panel as closed.
    canvas.setShown(false);
    canvas.setShown(true);
    EXPECT_FALSE(panel.shown());
    EXPECT_FALSE(popUp.isOpen());
    // An open one comes back open.
    popUp.show();
    world.frame(0.25);
    canvas.setShown(false);
    canvas.setShown(true);
    world.frame(0.25);
    EXPECT_TRUE(panel.shown());
    EXPECT_TRUE(popUp.isOpen());
}

TEST_F(Widgets, ANumberCountsUpOnRealTimeWhileItsTextHoldsTheValue) {
    Object& row = widget("Cash", {0.5f, 0.5f}, {200, 50});
    row.setShown(false);
    Label& label = row.add<Label>();
    label.richText = false;
    label.text = "250";
    CountUp& count = row.add<CountUp>();
    count.duration = 0.8f;
    world.setTimeScale(0.0);  // the scene frozen under the completed panel
    // Reads the label's first run, because the count changes what is drawn and leaves the text at
    // the final value. With no runs it gives an empty string, on which std::stoi throws.
    auto drawn = [&] { return label.runs().empty() ? std::string() : label.runs()[0].text; };

    row.setShown(true);
    world.frame(0.1);
    EXPECT_EQ(label.text, "250");
    const int early = std::stoi(drawn());
    EXPECT_GE(early, 0);
    EXPECT_LT(early, 250);
    // 0.4 s of the 0.8 s count have now passed, so the number must have grown; the two steps after
    // it bring the total to 1.0 s, past the end.
    world.frame(0.3);
    EXPECT_GT(std::stoi(drawn()), early);
    world.frame(0.3);
    world.frame(0.3);
    EXPECT_EQ(drawn(), "250");

    label.text = "500";  // the doubled reward: on from what is drawn
    // The first frame after the change still draws 250, the number the new count starts from.
    // After 0.2 s more it must lie strictly between 250 and 500.
    world.frame(0.1);
    EXPECT_EQ(drawn(), "250");
    world.frame(0.2);
    EXPECT_GT(std::stoi(drawn()), 250);
    EXPECT_LT(std::stoi(drawn()), 500);
    world.frame(0.3);
    world.frame(0.3);
    world.frame(0.3);
    EXPECT_EQ(drawn(), "500");

    label.text = "Level 4";  // not a number: drawn as it is
    world.frame(0.1);
    EXPECT_EQ(drawn(), "Level 4");
}

TEST_F(Widgets, TextFieldEditEndsWithTheTextGivenToItsOperation) {
    Object& o = widget("Name", {0.5f, 0.5f}, {300, 60});
    TextField& field = o.add<TextField>();
    field.characterLimit = 4;
    field.onEdit = {bind("Name")};
    ASSERT_EQ(gestures.tap("Canvas/Name"), "");
    EXPECT_EQ(ui.editedField(), &field);
    script.type("Zoë");
    // The text goes from Zoë to Zo, then to Zoey, where the limit of 4 is reached. The Enter at 3
    // is the last event, so four frames run the whole script.
    script.at(1, InputEvent::keyDown(Key::Backspace));
    script.at(2, InputEvent::typed("ey!"));
    script.at(3, InputEvent::keyDown(Key::Enter));
    frames(4);
    EXPECT_EQ(recorder->lastText, "Zoey") << "erasing takes the whole ë; the limit stops the !";
    EXPECT_EQ(ui.editedField(), nullptr);
}

// An on-screen keyboard: its keys type into the field without a tap on the field first, the
// keyboard's typing goes on between them, and a touch elsewhere still ends the edit.
TEST_F(Widgets, KeysOfAnOnScreenKeyboardTypeIntoTheirFieldAndLeaveItsEditGoing) {
    TextField& field = widget("Name", {0.5f, 0.2f}, {300, 60}).add<TextField>();
    field.characterLimit = 3;
    field.onEdit = {bind("Name")};
    // The keys stand at height 0.6 and the field at 0.2, so a tap on a key lands outside the
    // field, where a touch on another widget would end the edit.
    const auto key = [&](const char* name, float x, TextKeyAction action, const char* typed) {
        TextKey& k = widget(name, {x, 0.6f}, {80, 80}).add<TextKey>();
        k.field = &field;
        k.action = action;
        k.typed = typed;
    };
    key("KeyA", 0.2f, TextKeyAction::Type, "A");
    key("Erase", 0.4f, TextKeyAction::Erase, "");
    key("Enter", 0.6f, TextKeyAction::Enter, "");
    button("Elsewhere", {0.8f, 0.6f}, {80, 80});

    ASSERT_EQ(gestures.tap("Canvas/KeyA"), "");
    EXPECT_EQ(field.text, "A");
    EXPECT_EQ(ui.editedField(), &field) << "the first key begins the edit";
    script.type("bc");
    frames(1);
    ASSERT_EQ(gestures.tap("Canvas/KeyA"), "");
    EXPECT_EQ(field.text, "Abc") << "the limit holds for the keys too";
    ASSERT_EQ(gestures.tap("Canvas/Erase"), "");
    EXPECT_EQ(field.text, "Ab");
    EXPECT_EQ(recorder->lastText, "") << "keys leave the edit going";
    ASSERT_EQ(gestures.tap("Canvas/Enter"), "");
    EXPECT_EQ(recorder->lastText, "Ab");
    EXPECT_EQ(ui.editedField(), nullptr);

    // The edit has ended, so this tap begins a new one on the text kept from before: Ab becomes
    // AbA, just within the limit of 3.
    ASSERT_EQ(gestures.tap("Canvas/KeyA"), "");
    ASSERT_EQ(gestures.tap("Canvas/Elsewhere"), "");
    EXPECT_EQ(recorder->lastText, "AbA") << "a touch elsewhere ends the edit";
    EXPECT_EQ(ui.editedField(), nullptr);
}

TEST_F(Widgets, ANoticeStaysItsSecondsAndANewMessageStartsThemAgain) {
    Object& shown = widget("Notice", {0.5f, 0.5f}, {300, 60});
    Label& words = shown.add<Label>();
    Notice& notice = shown.add<Notice>();
    notice.text = &words;
    notice.seconds = 1.0f;
    shown.setShown(false);
    notice.Say("BOUGHT");
    EXPECT_TRUE(shown.shown());
    EXPECT_EQ(words.text, "BOUGHT");
    world.frame(0.6);
    notice.Say("LEVEL 2");
    // 1.2 s after the first message but 0.6 s after the second, so the notice is still up only if
    // the second restarted its time. The next step reaches 1.2 s after the second.
    world.frame(0.6);
    EXPECT_TRUE(shown.shown()) << "the second message has its own second";
    EXPECT_EQ(words.text, "LEVEL 2");
    world.frame(0.6);
    EXPECT_FALSE(shown.shown());
}

TEST_F(Widgets, GesturesReportWhatIsMissing) {
    button("Play", {0.5f, 0.5f}, {100, 100}).object().setShown(false);
    EXPECT_NE(gestures.tap("Canvas/Nothing"), "");
    EXPECT_NE(gestures.tap("Canvas/Play"), "") << "hidden";
    EXPECT_NE(gestures.tap("Game"), "") << "not on a canvas";
    EXPECT_NE(gestures.slider("Canvas/Play", 3), "") << "no slider";
    EXPECT_NE(gestures.drag("cam", {1, 1}, 3), "");
    EXPECT_NE(gestures.key("Hyper"), "");
    // A key name that is known works with the same input, so the failure above comes from the name
    // itself.
    ASSERT_EQ(gestures.key("H"), "");
    // Shown again so that being hidden cannot explain the last failure. Removing the source comes
    // last because the gestures need it.
    world.scene().find("Canvas/Play")->setShown(true);
    input.setSource(nullptr);
    EXPECT_NE(gestures.tap("Canvas/Play"), "") << "the input is not scripted";
}

TEST_F(Widgets, KeyGesturePressesForOneFrame) {
    class KeyWatcher : public Behaviour {
    public:
        int framesPressed = 0;
        void onFrame() override {
            if (inputOf(world()).keyPressed(Key::A)) ++framesPressed;
        }
    };
    // Added before the gesture, so the press is counted whichever call runs its frame. The two
    // extra frames would raise the count above 1 if the press lasted.
    KeyWatcher& watcher = world.scene().createObject("Watcher").add<KeyWatcher>();
    ASSERT_EQ(gestures.key("A"), "");
    frames(2);
    EXPECT_EQ(watcher.framesPressed, 1);
}

}  // namespace
}  // namespace longshot
