// Images: a sprite drawn in a colour, whole or partly filled (bars, timers, radial fills).
// The sprites are procedural shapes and icons the renderer draws by name (`spriteNames`), or
// pictures the game registered (platform/ui/drawn_pictures.h), drawn in their own colours
// times the image's.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/scene/class_table.h"
#include "platform/ui/named_value_codec.h"

namespace longshot {

// Horizontal fills from the left edge, vertical from the bottom edge, radial clockwise from
// twelve o'clock.
enum class FillMethod { None, Horizontal, Vertical, Radial };
std::span<const std::pair<std::string_view, FillMethod>> namesOf(FillMethod);
template <>
struct FieldCodec<FillMethod> : NamedValueCodec<FillMethod> {};

class Image : public Component {
public:
    Color color;  // multiplies the sprite, alpha included
    std::string sprite = "rectangle";
    FillMethod fillMethod = FillMethod::None;
    // Whether the image catches touches, keeping them from what lies beneath it (a panel
    // behind a pop-up); overlays that must let touches through switch it off.
    bool blocksTouches = true;
    // The "panel" sprite's look, in canvas units: a box with round corners of `cornerRadius`,
    // a border of `borderWidth` in `borderColor` and a soft shadow reaching `shadowSize` below.
    float cornerRadius = 16.0f;
    float borderWidth = 0.0f;
    Color borderColor{0, 0, 0, 0};
    float shadowSize = 0.0f;

    // The shown part, 0 to 1, when a fill method is set.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    static void describe(ClassTable<Image>& t);

private:
    float fillAmount_ = 1.0f;
};

// Every sprite name the renderer draws: shapes, then icons, then the icons the game registered
// (platform/ui/icon_figures.h).
std::vector<std::string_view> spriteNames();

}  // namespace longshot
