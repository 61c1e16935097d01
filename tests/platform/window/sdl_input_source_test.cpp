// SDL2 events as the game's input: fingers in window pixels with ids of their own, the mouse
// as a touch without copies of touches, keys without repeats, and closing the window.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/window/sdl_input_source.h"

namespace longshot {
namespace {

// Feeds hand-built SDL events to the input source and checks the game events that come out. Most
// tests translate one event at a time, but the source remembers fingers between calls, so the
// order of down, move and up matters. The last test goes through SDL's own queue instead, where
// key presses come out as events and a quit request is read from the source separately. The source
// is built on a hidden 800 x 600 window, whose size turns SDL's finger positions, given as
// fractions, into pixels.
class SdlInputSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A window of known size without any display.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // SDL chooses its video driver during this call, so the hint has to be in place
        // beforehand.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("input", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        source_ = std::make_unique<SdlInputSource>(window_);
    }
    // Runs even when an assertion in the set-up has failed, hence the check for a null window. The
    // source goes first because it was built on the window, and the window goes before the video
    // subsystem that owns it.
    void TearDown() override {
        source_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A new list for each call means the sizes checked in the tests count the results of that one
    // event.
    std::vector<InputEvent> translate(const SDL_Event& event) {
        std::vector<InputEvent> out;
        source_->translate(event, out);
        return out;
    }
    // The coordinates are fractions of the window from 0 to 1, as SDL reports touches, not pixels.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // Sets the scancode and not the keycode, so the tests rely on keys being recognised by their
    // physical position.
    static SDL_Event key(Uint32 type, SDL_Scancode code, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    // The second parameter is the button pressed and the third the device it came from; SDL uses a
    // reserved device id for mouse events it makes from touches.
    static SDL_Event button(Uint32 type, Uint8 which, Uint32 mouse, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.which = mouse;
        e.button.x = x;
        e.button.y = y;
        return e;
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlInputSource> source_;
};

TEST_F(SdlInputSourceTest, FingersBecomeTouchesInPixelsWithTheirOwnIds) {
    auto down = translate(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].kind, InputEvent::Kind::TouchDown);
    // Half of 800 and a quarter of 600.
    EXPECT_EQ(down[0].position, glm::vec2(400, 150));
    // Kept for comparison, because the id given to the game is the source's own choice and need
    // not match SDL's 77.
    const int first = down[0].touchId;

    auto move = translate(finger(SDL_FINGERMOTION, 77, 0.25f, 0.5f));
    ASSERT_EQ(move.size(), 1u);
    EXPECT_EQ(move[0].kind, InputEvent::Kind::TouchMove);
    EXPECT_EQ(move[0].touchId, first);
    EXPECT_EQ(move[0].position, glm::vec2(200, 300));

    auto up = translate(finger(SDL_FINGERUP, 77, 0.25f, 0.5f));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].kind, InputEvent::Kind::TouchUp);
    EXPECT_EQ(up[0].touchId, first);

    // SDL hands the same finger id to the next finger; the game sees a new touch.
    auto again = translate(finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f));
    ASSERT_EQ(again.size(), 1u);
    // Lifting the finger ended the old touch, so a reused SDL id must not continue it. The new id
    // must also differ from the one reserved for the mouse, or the two could be confused when used
    // together.
    EXPECT_NE(again[0].touchId, first);
    EXPECT_NE(again[0].touchId, kMouseTouchId);
    // A finger that went down before the game listened is ignored until it comes down again.
    EXPECT_TRUE(translate(finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f)).empty());
}

TEST_F(SdlInputSourceTest, TheLeftMouseButtonActsAsAPointerAndCopiesOfTouchesAreDropped) {
    auto down = translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 10, 20));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(down[0].position, glm::vec2(10, 20));
    EXPECT_EQ(translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 12, 22))[0].kind,
              InputEvent::Kind::PointerUp);
    EXPECT_TRUE(translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 1, 1)).empty());
    // SDL can report one touch both as a finger and as a left click. Passing on both would make a
    // single tap act twice.
    EXPECT_TRUE(
        translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID, 1, 1)).empty());

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 30;
    motion.motion.y = 40;
    auto moved = translate(motion);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].kind, InputEvent::Kind::PointerMove);
    EXPECT_EQ(moved[0].position, glm::vec2(30, 40));
}

TEST_F(SdlInputSourceTest, KeysGoDownOnceAndUnknownKeysAreIgnored) {
    auto a = translate(key(SDL_KEYDOWN, SDL_SCANCODE_A));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].kind, InputEvent::Kind::KeyDown);
    EXPECT_EQ(a[0].key, Key::A);
    // A held key makes SDL send further key-down events; letting them through would look like
    // fresh presses.
    EXPECT_TRUE(translate(key(SDL_KEYDOWN, SDL_SCANCODE_A, true)).empty()) << "a repeat";
    EXPECT_EQ(translate(key(SDL_KEYUP, SDL_SCANCODE_A))[0].kind, InputEvent::Kind::KeyUp);
    EXPECT_TRUE(translate(key(SDL_KEYDOWN, SDL_SCANCODE_F7)).empty());

    // Several scancodes can lead to one game key: the keypad's Enter acts as Enter, and the back
    // key found on Android devices acts as Escape.
    const std::pair<SDL_Scancode, Key> table[] = {
        {SDL_SCANCODE_H, Key::H},
        {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_9, Key::Digit9},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_DOWN, Key::Down},
    };
    for (const auto& [code, expected] : table) EXPECT_EQ(keyFromScancode(code), expected);

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event carries its text in a fixed array, so the copy is bounded by that array's size.
    // The é takes two bytes in UTF-8 and must arrive whole in one event.
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "é");
    auto typed = translate(text);
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].text, "é");
}

TEST_F(SdlInputSourceTest, LosingTheFocusIsReportedAndOtherWindowEventsAreNot) {
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    // Losing the focus, minimised, hidden, or the app sent to the background.
    for (const auto event :
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}) {
        // The loop variable has SDL's enum type, while the event stores this field in a single
        // byte.
        window.window.event = static_cast<Uint8>(event);
        auto lost = translate(window);
        // The three losses follow one another with no gain between them, and each still gives its
        // own event, so repeats are not merged.
        ASSERT_EQ(lost.size(), 1u) << int(event);
        EXPECT_EQ(lost[0].kind, InputEvent::Kind::FocusLost);
    }
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    // Going to the background arrives as an application event, not a window event, yet gives the
    // same result.
    ASSERT_EQ(translate(background).size(), 1u);
    EXPECT_EQ(translate(background)[0].kind, InputEvent::Kind::FocusLost);
    for (const auto event :
         {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}) {
        window.window.event = static_cast<Uint8>(event);
        // Regaining the focus produces nothing, so game code cannot wait for an event that marks
        // the return.
        EXPECT_TRUE(translate(window).empty()) << int(event);
    }
}

TEST_F(SdlInputSourceTest, PendingEventsAreCollectedAndClosingTheWindowAsksToQuit) {
    SDL_Event pushed = key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    // SDL copies the event into its queue, so the local variable is not needed afterwards.
    SDL_PushEvent(&pushed);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    std::vector<InputEvent> events;
    source_->collect(events);
    bool sawSpace = false;
    // Searches the list instead of expecting a fixed position, since creating the window may have
    // queued events of its own.
    for (const InputEvent& e : events) sawSpace = sawSpace || e.key == Key::Space;
    EXPECT_TRUE(sawSpace);
    EXPECT_TRUE(source_->quitRequested());
}

}  // namespace
}  // namespace longshot
