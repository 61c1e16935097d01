// Particle bursts: what one burst of an emitter throws out, and the named presets the game's
// effects use.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/color.h"

namespace longshot {

struct ParticleBurst {
    int count = 20;
    float lifetimeMin = 0.5f, lifetimeMax = 1.0f;  // seconds
    float speedMin = 1.0f, speedMax = 3.0f;        // units per second
    float spread = 180.0f;  // degrees from the emitter's forward; 180 throws every way
    float gravity = 1.0f;   // times the world's pull; below 0 rises (smoke)
    float drag = 0.0f;      // share of its speed a particle loses per second
    float startSize = 0.1f, endSize = 0.1f;
    Color startColour, endColour{255, 255, 255, 0};
};

// "sparks", "blood", "explosion", "muzzleflash", "smoke"; none for any other name.
std::optional<ParticleBurst> particlePreset(std::string_view name);

}  // namespace longshot
