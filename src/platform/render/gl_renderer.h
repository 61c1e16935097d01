// The OpenGL renderer: draws each frame's cameras in depth order (solid meshes, particles,
// then transparent meshes, with the directional light, ambient light, fog and, at the quality
// levels that have them, shadows) into a 3D view at the quality level's scale and
// anti-aliasing, then the user interface on top at the output's full resolution.
//
// Make it while an OpenGL 3.3 core (or ES 3.0) context is current, and destroy it before the
// context goes. As a frame system it draws in the world's render turn; the window glue
// presents the output afterwards.
#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/world.h"
#include "platform/render/atlas_bitmap.h"
#include "platform/render/font_atlas.h"
#include "platform/render/frame_scene.h"
#include "platform/render/gl_api.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/gl_targets.h"
#include "platform/render/primitive_geometry.h"
#include "platform/render/shadow_map_updates.h"
#include "platform/render/sprite_sheet.h"
#include "platform/render/ui_mesh.h"

namespace longshot {

class UiSystem;

class GlRenderer : public FrameSystem {
public:
    // Null, with the reason in `error`, when the shaders do not build.
    static std::unique_ptr<GlRenderer> create(ShaderDialect dialect, std::string& error);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Where frames end up: framebuffer 0 is the window's. Size in pixels.
    void setOutput(glm::ivec2 size, GLuint framebuffer = 0);

    void onRender(World& world) override;
    // Draws the scene and, when given, the user interface laid out by `ui`.
    void render(const Scene& scene, const UiSystem* ui);

    // Waits until the graphics side has done all it was given.
    void finish() const { glFinish(); }

    // The output's pixels as RGB rows from the top.
    std::vector<std::uint8_t> readPixels() const;
    const FrameScene& lastFrame() const { return frame_; }

private:
    struct GpuMesh {
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
    };
    struct Instance {
        float model[16];
        float normal[9];
        float color[4];
        float emissive[4];
    };
    struct Batch {
        Primitive primitive;
        SurfacePattern pattern;
        float capsuleAspect;
        std::uint32_t first, count;
    };

    GlRenderer() = default;
    bool init(ShaderDialect dialect, std::string& error);
    GpuMesh& meshFor(Primitive primitive, float capsuleAspect);
    GpuMesh upload(const MeshGeometry& geometry);

    // `window`: the part of the view that can be seen (pixels, y up), or none for all of it.
    void drawCamera(const CameraPass& pass, GLuint target, glm::ivec2 size, bool firstPass,
                    const std::optional<glm::ivec4>& window);
    // Fills the shadow map for this camera's view, placed in steps of `step` texels (0: one);
    // returns the matrix into it.
    glm::mat4 drawShadows(const CameraPass& pass, int mapSize, int step);
    // Instances of the listed meshes in their order; neighbours of one mesh share a batch.
    void collectBatches(const std::vector<std::uint32_t>& list);
    // With the material: in the pass's mesh programs (`passPrograms`, by surface pattern),
    // ending with the one without patterns in use.
    void drawBatches(bool withMaterial, const GLuint* passPrograms = nullptr);
    void setMeshUniforms(GLuint program, const CameraPass& pass, const glm::mat4& shadowMatrix,
                         bool shadows);
    void drawParticles(const CameraPass& pass, const glm::mat4& viewProjection);
    // After the solid meshes: the sky fills what they left.
    void drawSky(const glm::mat4& viewProjection);
    void drawUi(const UiSystem& ui);
    void useUiProgram(UiShader shader, glm::vec2 screenSize);
    // Resolves and scales the 3D view into the output; `window` as for drawCamera.
    void present(GLuint from, glm::ivec2 fromSize, const std::optional<glm::ivec4>& window);

    ShaderDialect dialect_ = ShaderDialect::Desktop330;
    // By shadow mode (none, hard, soft), then by surface pattern (none, facade, road).
    GLuint meshPrograms_[3][3] = {};
    GLuint meshProgram_ = 0;  // the pass's program without patterns, in use between batches
    GLuint shadowProgram_ = 0, particleProgram_ = 0, skyProgram_ = 0;
    GLuint uiPrograms_[std::size(kUiShaders)] = {};  // by UiShader
    GLuint skyVao_ = 0, skyCorners_ = 0;
    GpuMesh shapes_[7];
    std::map<int, GpuMesh> capsules_;  // by aspect step, in tenths
    GLuint instanceBuffer_ = 0;
    GLuint particleVao_ = 0, particleCorners_ = 0, particleBuffer_ = 0;
    GLuint uiVao_ = 0, uiBuffer_ = 0;
    GLuint atlasTexture_ = 0;
    int maxSamples_ = 0;

    ColorDepthTarget sceneTarget_;
    ColorDepthTarget resolveTarget_;
    ShadowMap shadowMap_;
    ShadowMapUpdates shadowUpdates_;  // what the shadow map holds, kept between frames

    std::unique_ptr<FontAtlas> font_;
    std::unique_ptr<SpriteSheet> sprites_;
    UiMesh uiMesh_;

    FrameScene frame_;
    std::vector<Instance> instances_;
    std::vector<Batch> batches_;
    std::vector<float> particleData_;
    float shadowNormalOffset_ = 0.0f;  // world units, about one and a half shadow texels
    glm::ivec2 outputSize_{1280, 720};
    GLuint outputFramebuffer_ = 0;
};

}  // namespace longshot
