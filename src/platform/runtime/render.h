// What the scene looks like: cameras, mesh renderers and their materials, particle emitters,
// and the display's quality level, frame rate and vertical sync.
#pragma once

#include "platform/effects/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/display_settings.h"
#include "platform/render/mesh_renderer.h"

namespace longshot {

// The display settings, process-wide (platform/render/display_settings.h).
DisplaySettings& displaySettings();

}  // namespace longshot
