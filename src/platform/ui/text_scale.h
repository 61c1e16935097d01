// The player's text size: every label of the interface is set this many times larger than its
// font size says, where the larger text fits its rectangle; where it does not, as large as fits
// but never below its own size, and from there shrunk to fit as any label is
// (platform/render/text_layout.h).
//
// The runtime knows nothing of where the player's choice is kept: the game names how to read it
// before a game is made, as it registers its icons, and the user-interface system asks at every
// layout, so that a choice changed (a tap, progress loaded, the store wiped) shows at once on
// every screen.
//
//     registerTextScale([](const World& world) { return largeText(world) ? 1.25f : 1.0f; });
#pragma once

#include <functional>

namespace longshot {

class World;

inline constexpr float kLargestTextScale = 2.0f;

using TextScaleSource = std::function<float(const World&)>;

// Names how the scale is read (a later source replaces it; empty: every label at its size).
void registerTextScale(TextScaleSource source);

// The scale for the world now: the registered source's answer within 1..kLargestTextScale,
// 1 without a source.
float textScaleFor(const World& world);

}  // namespace longshot
