// Key names, both ways.
#include "platform/input/key.h"

#include <array>
#include <cctype>

namespace longshot {

namespace {

// Must follow the order of Key exactly, since both lookups use the position here as the
// enumerator's value.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "A",     "B",      "C",     "D",         "E",   "F",    "G",     "H",  "I",   "J", "K", "L",
    "M",     "N",      "O",     "P",         "Q",   "R",    "S",     "T",  "U",   "V", "W", "X",
    "Y",     "Z",      "0",     "1",         "2",   "3",    "4",     "5",  "6",   "7", "8", "9",
    "Space", "Escape", "Enter", "Backspace", "Tab", "Left", "Right", "Up", "Down"};

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
    // Single letters match in either case by arithmetic: 'c' becomes 'C', and 'C' - 'A' is 2,
    // Key::C. Longer names must match exactly, so "space" is unknown.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        return static_cast<Key>(std::toupper(static_cast<unsigned char>(name[0])) - 'A');
    }
    for (int i = 0; i < kKeyCount; ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

std::string_view keyName(Key key) {
    const int index = static_cast<int>(key);
    // Key::Count and values out of range give an empty name.
    return index >= 0 && index < kKeyCount ? kNames[index] : std::string_view{};
}

}  // namespace longshot
