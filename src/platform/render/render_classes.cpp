// Registers MeshRenderer, Camera, DirectionalLight and RenderSettings.
#include "platform/render/render_classes.h"

#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/class_registry.h"

namespace longshot {

// Adds the render component types to the registry under strings that match their C++ names, so
// renaming a type here does not by itself change its registered name.
void registerRenderClasses(ClassRegistry& registry) {
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<Camera>("Camera");
    registry.add<DirectionalLight>("DirectionalLight");
    registry.add<RenderSettings>("RenderSettings");
}

}  // namespace longshot
