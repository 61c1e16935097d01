// What one frame draws, gathered from the scene without touching the graphics device: every
// shown mesh and particle, the lights, ambient light and fog, and the drawing cameras in depth
// order with the meshes each one sees (its layers, inside its view). The GL renderer draws it;
// the null renderer keeps it for headless runs and tests.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace longshot {

class Scene;

struct MeshItem {
    const MeshRenderer* source = nullptr;
    Primitive primitive = Primitive::Box;
    float capsuleAspect = 1.0f;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec3 emissive{0.0f};
    bool unlit = false;
    SurfacePattern pattern = SurfacePattern::None;
    bool transparent = false;
    bool castsShadow = true;
    int layer = 0;
    glm::vec3 centre{0.0f};  // a sphere around the shape, for culling
    float radius = 0.0f;
};

struct ParticleItem {
    glm::vec3 position{0.0f};
    float size = 0.1f;
    glm::vec4 color{1.0f};
    int layer = 0;
};

struct SceneLight {
    bool present = false;
    glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
    glm::vec3 color{0.0f};                   // times its intensity
    bool shadows = false;
};

struct SceneEnvironment {
    glm::vec3 ambient{0.4f, 0.42f, 0.48f};
    bool fog = false;
    glm::vec3 fogColor{0.6f};
    float fogStart = 0.0f;
    float fogEnd = 1.0f;
    bool sky = false;
    glm::vec3 skyZenith{0.0f};
    glm::vec3 skyHorizon{0.0f};
    glm::vec4 sunColor{0.0f};
    float sunSize = 0.0f;  // degrees
};

struct CameraPass {
    const Camera* camera = nullptr;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    CameraClear clear = CameraClear::Colour;
    glm::vec4 clearColor{0.0f};
    std::vector<std::uint32_t> opaque;       // indices into FrameScene::meshes, by primitive
    std::vector<std::uint32_t> transparent;  // far to near
    std::vector<std::uint32_t> particles;    // into FrameScene::particles
};

// The lights after the first: a room's fill and rim lights, which cast no shadows.
inline constexpr int kFillLights = 2;

struct FrameScene {
    std::vector<MeshItem> meshes;
    std::vector<ParticleItem> particles;
    SceneLight light;                             // the first light shown: the sun
    std::array<SceneLight, kFillLights> fills{};  // the next ones shown, in scene order
    SceneEnvironment environment;
    std::vector<CameraPass> cameras;  // lowest depth first

    void clear();
};

// Gathers the scene for a view of `aspect` (width over height), reusing `out`'s storage.
void gatherFrame(const Scene& scene, float aspect, FrameScene& out);

// Whether a sphere lies at least partly inside the view of `viewProjection`.
bool sphereInView(const glm::mat4& viewProjection, glm::vec3 centre, float radius);

}  // namespace longshot
