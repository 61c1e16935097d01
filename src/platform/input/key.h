// Keyboard keys by name: the test keys of the game (A, Space, H) and what text fields and the
// back button need.
#pragma once

#include <optional>
#include <string_view>

namespace longshot {

enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
    Escape,
    Enter,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Count
};

constexpr int kKeyCount = static_cast<int>(Key::Count);

// "A".."Z", "0".."9", "Space", "Escape", "Enter", "Backspace", "Tab", "Left", "Right", "Up",
// "Down"; letters in either case.
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

}  // namespace longshot
