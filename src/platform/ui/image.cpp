// Images: fill amounts, fields and the sprite names.
#include "platform/ui/image.h"

#include "platform/ui/icon_figures.h"

#include <algorithm>
#include <array>

namespace longshot {

namespace {

// A value left out of this table could not be read from a scene file and would be written as null.
constexpr std::array<std::pair<std::string_view, FillMethod>, 4> kFillNames = {{
    {"none", FillMethod::None},
    {"horizontal", FillMethod::Horizontal},
    {"vertical", FillMethod::Vertical},
    {"radial", FillMethod::Radial},
}};

// The size is written out: one name more fails to build, while one fewer would leave an empty name
// at the end.
constexpr std::array<std::string_view, 28> kSprites = {
    // shapes
    "rectangle", "rounded", "circle", "ring", "crosshair", "scopemask", "gradient", "panel",
    "vignette",
    // icons
    "arrowLeft", "arrowRight", "back", "check", "close", "gun", "heart", "lock", "pause", "play",
    "settings", "sound", "star", "target", "wheel", "gift", "cog", "fire", "zoom"};

}  // namespace

// The argument's value is unused; its type alone picks the overload.
std::span<const std::pair<std::string_view, FillMethod>> namesOf(FillMethod) {
    return kFillNames;
}

void Image::setFillAmount(float amount) {
    // Written as a negated test so that a NaN from a division by zero reads as empty.
    fillAmount_ = !(amount > 0.0f) ? 0.0f : std::min(amount, 1.0f);
}

void Image::describe(ClassTable<Image>& t) {
    t.field("color", &Image::color);
    t.field("sprite", &Image::sprite);
    t.field("fillMethod", &Image::fillMethod);
    // A property, so that the amount passes through the setter's clamp: 1.5 becomes 1 and -0.2
    // becomes 0.
    t.property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
    t.field("blocksTouches", &Image::blocksTouches);
    t.field("cornerRadius", &Image::cornerRadius);
    t.field("borderWidth", &Image::borderWidth);
    t.field("borderColor", &Image::borderColor);
    t.field("shadowSize", &Image::shadowSize);
}

// The registered names are views of the icon table's own keys, not copies. A name found in both
// lists appears twice.
std::vector<std::string_view> spriteNames() {
    std::vector<std::string_view> names(kSprites.begin(), kSprites.end());
    for (const auto& [name, figure] : registeredIcons()) names.push_back(name);
    return names;
}

}  // namespace longshot
