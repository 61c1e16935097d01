/*
 * Keeps a constant table of named particle bursts and finds one by its name. The caller gets a
 * copy, so an emitter can adjust its own burst without changing the preset for others.
 * ParticleEmitter::setPreset relies on the empty result to refuse a name that is not in the table.
 */
#include "platform/effects/particle_burst.h"

#include <string_view>

namespace longshot {

namespace {

// The name is a view of a string literal, which lives as long as the program, so nothing is copied
// or freed.
struct NamedBurst {
    std::string_view name;
    ParticleBurst burst;
};

const NamedBurst kPresets[] = {
    {"sparks",
     {.count = 24,
      .lifetimeMin = 0.2f,
      .lifetimeMax = 0.5f,
      .speedMin = 3.0f,
      .speedMax = 7.0f,
      .spread = 35.0f,
      .gravity = 1.0f,
      .drag = 0.5f,
      .startSize = 0.04f,
      .endSize = 0.01f,
      .startColour = {255, 220, 120, 255},
      .endColour = {255, 120, 30, 0}}},
    {"blood",
     {.count = 30,
      .lifetimeMin = 0.4f,
      .lifetimeMax = 0.9f,
      .speedMin = 1.0f,
      .speedMax = 3.5f,
      .spread = 40.0f,
      .gravity = 1.0f,
      .drag = 0.3f,
      .startSize = 0.06f,
      .endSize = 0.03f,
      .startColour = {150, 10, 10, 255},
      .endColour = {90, 0, 0, 0}}},
    {"dust",
     {.count = 26,
      .lifetimeMin = 0.5f,
      .lifetimeMax = 1.1f,
      .speedMin = 0.6f,
      .speedMax = 2.2f,
      .spread = 70.0f,
      .gravity = -0.05f,
      .drag = 2.0f,
      .startSize = 0.25f,
      .endSize = 0.9f,
      .startColour = {190, 172, 140, 220},
      .endColour = {170, 160, 140, 0}}},
    {"explosion",
     {.count = 80,
      .lifetimeMin = 0.6f,
      .lifetimeMax = 1.4f,
      .speedMin = 4.0f,
      .speedMax = 12.0f,
      .spread = 180.0f,
      .gravity = 0.3f,
      .drag = 2.5f,
      .startSize = 0.6f,
      .endSize = 1.6f,
      .startColour = {255, 200, 90, 255},
      .endColour = {60, 50, 45, 0}}},
    // A few large, bright puffs that are gone almost at once: the flash of a hit.
    {"flash",
     {.count = 6,
      .lifetimeMin = 0.05f,
      .lifetimeMax = 0.12f,
      .speedMin = 0.2f,
      .speedMax = 0.8f,
      .spread = 180.0f,
      .gravity = 0.0f,
      .drag = 0.0f,
      .startSize = 0.45f,
      .endSize = 0.9f,
      .startColour = {255, 250, 225, 255},
      .endColour = {255, 200, 120, 0}}},
    {"muzzleflash",
     {.count = 12,
      .lifetimeMin = 0.04f,
      .lifetimeMax = 0.08f,
      .speedMin = 2.0f,
      .speedMax = 5.0f,
      .spread = 15.0f,
      .gravity = 0.0f,
      .drag = 0.0f,
      .startSize = 0.15f,
      .endSize = 0.05f,
      .startColour = {255, 235, 160, 255},
      .endColour = {255, 150, 50, 0}}},
    {"smoke",
     {.count = 40,
      .lifetimeMin = 1.5f,
      .lifetimeMax = 3.0f,
      .speedMin = 0.3f,
      .speedMax = 1.2f,
      .spread = 60.0f,
      .gravity = -0.05f,
      .drag = 0.6f,
      .startSize = 0.3f,
      .endSize = 1.5f,
      .startColour = {110, 110, 110, 180},
      .endColour = {150, 150, 150, 0}}},
};

}  // namespace

// Names are compared exactly, case included, so "Sparks" finds nothing. The scan stops at the
// first match, so a second entry with the same name would never be reached.
std::optional<ParticleBurst> particlePreset(std::string_view name) {
    for (const NamedBurst& preset : kPresets)
        if (preset.name == name) return preset.burst;
    return std::nullopt;
}

}  // namespace longshot
