// The pictures seen through a rifle's scope: a reticle of the rifle's own (duplex, mil-dots,
// chevron, German posts, ...) in the lens of one of the eight scope models, which sets the
// field's size, its dark edge and the colour of the lit marks. Each rifle's scope controller
// lists its reticle in the eight lenses, so the scope "ingamescope" names is the lens and the
// rifle in hand the reticle.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace longshot {

inline constexpr int kScopeLenses = 8;

// The reticles, by the names the scene files use.
std::span<const std::string_view> scopeReticles();

// "scope.<reticle>.<lens>", the sprite name of a reticle in lens 0..7.
std::string scopePictureName(std::string_view reticle, int lens);

// Registers every reticle in every lens with the renderer's pictures.
void registerScopePictures();

}  // namespace longshot
