// The OpenGL renderer: resources, the camera passes, shadows, particles and the interface.
#include "platform/render/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/display_settings.h"
#include "platform/render/primitive_geometry.h"
#include "platform/ui/ui_system.h"

namespace longshot {

namespace {

// Draws a gathered frame with OpenGL in a fixed order: shadow map, opaque meshes, sky, particles,
// transparent meshes for one camera after another, then the interface on top. init must succeed
// before anything is drawn, and setOutput decides where the picture lands. render fills frame_ and
// uiMesh_, and the later steps read those instead of the scene. Mesh draws go through
// collectBatches, which fills the shared instances_, batches_ and instance buffer, and then
// drawBatches, so each collect must be followed by its draw before the next one. The steps also
// share GL state such as the current program, depth mask and scissor, and each one sets or
// restores what its successors rely on.
constexpr int kAtlasSize = 1024;
constexpr AtlasRegion kFontRegion{{0, 0}, {kAtlasSize, kAtlasSize / 2}};
constexpr AtlasRegion kSpriteRegion{{0, kAtlasSize / 2}, {kAtlasSize, kAtlasSize / 2}};
// Shadows reach this far from the camera; beyond it everything is lit.
constexpr float kShadowDistance = 80.0f;
// How far behind the camera's view the shadow map still takes casters (a tall building).
constexpr float kCasterReach = 60.0f;

// Gives -1 for a name the linked program does not use, and glUniform calls silently ignore -1.
// Callers can therefore set one common list of uniforms on program variants that use only some of
// them.
GLint uniform(GLuint program, const char* name) {
    return glGetUniformLocation(program, name);
}

// Records the attribute in the bound vertex array together with the buffer now bound to
// GL_ARRAY_BUFFER, so both must be bound first. Offset and stride are in bytes, and a stride of 0
// means tightly packed.
void setFloatAttribute(GLuint index, int count, GLsizei stride, std::size_t offset,
                       bool perInstance) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
    // A divisor of 1 steps the attribute once per instance, 0 once per vertex.
    glVertexAttribDivisor(index, perInstance ? 1 : 0);
}

// Points the instance attributes of the bound vertex array at `first` in the instance buffer.
void pointInstances(GLuint buffer, std::size_t first, std::size_t stride) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Moving the attribute pointers stands in for a base-instance draw, which OpenGL ES 3.0 does
    // not have. With 132-byte instances, a batch whose first is 4 starts at byte 528.
    const std::size_t base = first * stride;
    const auto s = static_cast<GLsizei>(stride);
    // An attribute holds at most four floats, so a matrix takes one location per column: 2 to 5
    // for the model, 6 to 8 for the normal matrix. The byte offsets 64, 100 and 116 follow the
    // order of Instance's members and must change with it.
    for (GLuint column = 0; column < 4; ++column)
        setFloatAttribute(2 + column, 4, s, base + column * 16, true);
    for (GLuint column = 0; column < 3; ++column)
        setFloatAttribute(6 + column, 3, s, base + 64 + column * 12, true);
    setFloatAttribute(9, 4, s, base + 100, true);
    setFloatAttribute(10, 4, s, base + 116, true);
}

int aspectKey(float aspect) {
    return static_cast<int>(std::lround(aspect * 10.0f));
}

// The matrix that turns normals with the shape. A shape flat along one axis (a plane of
// height 0) has no inverse there; that axis takes the direction across the other two.
glm::mat3 normalMatrix(const glm::mat4& model) {
    glm::mat3 m(model);
    for (int axis = 0; axis < 3; ++axis) {
        if (glm::length(m[axis]) > 1e-6f) continue;
        // Taking the other two axes in cyclic order keeps the direction right-handed. For a plane
        // with x (2,0,0), y zero and z (0,0,3), axis 1 gets z cross x = (0,6,0), which normalizes
        // to (0,1,0).
        const glm::vec3 across = glm::cross(m[(axis + 1) % 3], m[(axis + 2) % 3]);
        glm::vec3 unit(0.0f);
        unit[axis] = 1.0f;
        // With two flat axes the cross product is zero too and cannot be normalized, so the axis
        // falls back to its own unit vector.
        m[axis] = glm::length(across) > 1e-12f ? glm::normalize(across) : unit;
    }
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling, where
    // the model matrix itself would tilt them.
    return glm::transpose(glm::inverse(m));
}

}  // namespace

// Returns null with the reason in error when a shader program fails to build; the half-made
// renderer is then destroyed, which frees what it had already created. A current GL context is
// needed.
std::unique_ptr<GlRenderer> GlRenderer::create(ShaderDialect dialect, std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    if (!renderer->init(dialect, error)) return nullptr;
    return renderer;
}

// Builds the programs first, since they are what can make it fail, then the static geometry, the
// streaming buffers with their vertex arrays, and the atlas texture.
bool GlRenderer::init(ShaderDialect dialect, std::string& error) {
    dialect_ = dialect;
    for (int mode = 0; mode < 3; ++mode) {
        // The first index is the shadow mode that drawCamera picks (0 none, 1 hard, 2 soft) and
        // the second is the SurfacePattern value, so reordering that enum changes which program a
        // batch gets.
        for (int pattern = 0; pattern < 3; ++pattern) {
            GLuint& program = meshPrograms_[mode][pattern];
            program = buildProgram(meshShaders(), dialect, error,
                                   meshDefines(mode, static_cast<SurfacePattern>(pattern)));
            if (!program) return false;
        }
    }
    shadowProgram_ = buildProgram(shadowShaders(), dialect, error);
    // Each build runs only if the one before it succeeded, so the single test of skyProgram_ below
    // covers all three and error keeps the first failure.
    if (shadowProgram_) particleProgram_ = buildProgram(particleShaders(), dialect, error);
    if (particleProgram_) skyProgram_ = buildProgram(skyShaders(), dialect, error);
    if (!skyProgram_) return false;
    for (const UiShader shader : kUiShaders) {
        GLuint& program = uiPrograms_[static_cast<int>(shader)];
        program = buildProgram(uiShaders(shader), dialect, error, uiDefines(shader));
        if (!program) return false;
    }
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);

    glGenBuffers(1, &instanceBuffer_);
    // The loop covers the values of Primitive, whose numbers index shapes_. Capsules are left out
    // because their geometry depends on the aspect; meshFor builds those on demand.
    for (int p = 0; p < 7; ++p)
        if (static_cast<Primitive>(p) != Primitive::Capsule)
            shapes_[p] = upload(primitiveGeometry(static_cast<Primitive>(p)));

    // Particles: one quad, placed and coloured per instance.
    glGenVertexArrays(1, &particleVao_);
    glBindVertexArray(particleVao_);
    // Corners in triangle-strip order, centred on zero and one unit wide, so a particle's size can
    // scale them directly.
    const float corners[8] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenBuffers(1, &particleCorners_);
    glBindBuffer(GL_ARRAY_BUFFER, particleCorners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    setFloatAttribute(0, 2, 0, 0, false);
    glGenBuffers(1, &particleBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    // Eight floats per particle: position and size in the first attribute, colour in the second.
    // drawParticles packs its data in this same order.
    setFloatAttribute(1, 4, 8 * sizeof(float), 0, true);
    setFloatAttribute(2, 4, 8 * sizeof(float), 4 * sizeof(float), true);

    // The sky: one triangle that covers the whole view.
    glGenVertexArrays(1, &skyVao_);
    glBindVertexArray(skyVao_);
    // The corners (-1,-1), (3,-1) and (-1,3) enclose the whole clip square from -1 to 1; its far
    // corner (1,1) lies exactly on the long edge.
    const float skyCorners[6] = {-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f};
    glGenBuffers(1, &skyCorners_);
    glBindBuffer(GL_ARRAY_BUFFER, skyCorners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(skyCorners), skyCorners, GL_STATIC_DRAW);
    setFloatAttribute(0, 2, 0, 0, false);

    glGenVertexArrays(1, &uiVao_);
    glBindVertexArray(uiVao_);
    glGenBuffers(1, &uiBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
    // The locations below must match the interface shaders' inputs. Taking stride and offsets from
    // UiVertex itself lets its members move without breaking the layout.
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    setFloatAttribute(0, 2, stride, offsetof(UiVertex, position), false);
    setFloatAttribute(1, 2, stride, offsetof(UiVertex, local), false);
    setFloatAttribute(2, 2, stride, offsetof(UiVertex, uv), false);
    setFloatAttribute(3, 4, stride, offsetof(UiVertex, color), false);
    setFloatAttribute(4, 4, stride, offsetof(UiVertex, shape), false);
    setFloatAttribute(5, 2, stride, offsetof(UiVertex, size), false);
    setFloatAttribute(6, 4, stride, offsetof(UiVertex, border), false);
    setFloatAttribute(7, 4, stride, offsetof(UiVertex, style), false);
    glBindVertexArray(0);

    AtlasBitmap atlas(kAtlasSize, kAtlasSize);
    std::string fontError;
    // A missing font is not fatal: font_ stays null, the failure is logged, and render passes the
    // null on when it builds the interface mesh.
    font_ = FontAtlas::bake(defaultFontFile(), atlas, kFontRegion, fontError);
    if (!font_) logError("labels will show no text: " + fontError);
    sprites_ = std::make_unique<SpriteSheet>(atlas, kSpriteRegion);
    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // The bitmap has one byte per texel, so rows are read without padding to four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The texture is filled once, here, so the font and the sprites must already be in the bitmap.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.pixels.data());
    // The minifying filter chosen below reads mipmaps; without them the texture would be
    // incomplete and sample as black.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

// Needs the GL context still current. Deleting the name 0 is ignored by GL, so objects that were
// never created need no test of their own.
GlRenderer::~GlRenderer() {
    auto releaseMesh = [](GpuMesh& m) {
        // Skips slots that were never uploaded, such as the capsule's place in shapes_.
        if (!m.vao) return;
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    };
    for (GpuMesh& m : shapes_) releaseMesh(m);
    for (auto& [key, m] : capsules_) releaseMesh(m);
    const GLuint buffers[] = {instanceBuffer_, particleCorners_, particleBuffer_, uiBuffer_,
                              skyCorners_};
    glDeleteBuffers(5, buffers);
    const GLuint arrays[] = {particleVao_, uiVao_, skyVao_};
    glDeleteVertexArrays(3, arrays);
    glDeleteTextures(1, &atlasTexture_);
    for (const auto& programs : meshPrograms_)
        for (GLuint program : programs) glDeleteProgram(program);
    for (GLuint program : uiPrograms_) glDeleteProgram(program);
    for (GLuint program : {shadowProgram_, particleProgram_, skyProgram_}) glDeleteProgram(program);
}

// Puts the geometry in static buffers and records its layout in a new vertex array. Only the
// per-vertex attributes 0 and 1 are set; pointInstances adds the per-instance ones at draw time.
GlRenderer::GpuMesh GlRenderer::upload(const MeshGeometry& geometry) {
    GpuMesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshVertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    setFloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position), false);
    setFloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal), false);
    glGenBuffers(1, &mesh.indices);
    // The element buffer binding belongs to the bound vertex array, so it must be made while that
    // array is bound and must not be undone before the array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLsizei>(geometry.indices.size());
    glBindVertexArray(0);
    return mesh;
}

// Capsule meshes are made on first use and kept until the renderer goes. The first aspect seen for
// a key shapes the mesh for later capsules that round to the same key. An upload changes the bound
// vertex array and array buffer, so callers must bind theirs afterwards.
GlRenderer::GpuMesh& GlRenderer::meshFor(Primitive primitive, float capsuleAspect) {
    if (primitive != Primitive::Capsule) return shapes_[static_cast<int>(primitive)];
    auto [it, made] = capsules_.try_emplace(aspectKey(capsuleAspect));
    if (made) it->second = upload(primitiveGeometry(Primitive::Capsule, capsuleAspect));
    return it->second;
}

void GlRenderer::setOutput(glm::ivec2 size, GLuint framebuffer) {
    // At least one pixel each way, so a minimized window of height 0 does not lead to a division
    // by zero in the aspect.
    outputSize_ = glm::max(size, glm::ivec2(1));
    outputFramebuffer_ = framebuffer;
}

void GlRenderer::onRender(World& world) {
    render(world.scene(), world.system<UiSystem>());
}

// Renders one frame to the output framebuffer. The scene goes through an intermediate target when
// its size or sample count differs from the output's, while the interface is drawn straight to the
// output and stays sharp at any render scale. A null ui draws the scene alone.
void GlRenderer::render(const Scene& scene, const UiSystem* ui) {
    const float aspect = static_cast<float>(outputSize_.x) / static_cast<float>(outputSize_.y);
    gatherFrame(scene, aspect, frame_);
    // The interface first: an opaque mask over the screen limits what the view must draw.
    if (ui)
        uiMesh_.build(ui->views(), *sprites_, font_.get(), ui->screenSize());
    else
        uiMesh_ = {};

    const QualityLevel& quality = displaySettings().quality();
    // The scene's own resolution: an output of 1280 by 720 at a scale of 0.75 gives 960 by 540.
    // The lower limit of one pixel keeps the target valid at tiny sizes.
    const glm::ivec2 viewSize = glm::max(
        glm::ivec2(glm::round(glm::vec2(outputSize_) * quality.renderScale)), glm::ivec2(1));
    const int samples = std::min(quality.antiAliasing, maxSamples_);
    // With equal size and no multisampling the cameras draw into the output itself, which saves
    // the copy in present.
    const bool direct = viewSize == outputSize_ && samples == 0;
    GLuint target = outputFramebuffer_;
    if (!direct) {
        sceneTarget_.resize(viewSize, samples);
        target = sceneTarget_.framebuffer();
    }

    // Clears obey the scissor and the write masks, so state left by an earlier frame or by other
    // GL users is reset before anything is cleared.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, viewSize.x, viewSize.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (frame_.cameras.empty()) {
        // Nothing looks at the scene: a black screen under the interface.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    std::optional<glm::ivec4> window;
    if (const auto& seen = uiMesh_.sceneWindow(); seen && ui) {
        // Interface rectangles count from the top and GL scissors from the bottom, so y is
        // flipped. With a 960 by 540 interface over a 1920 by 1080 view, a rectangle from y 100 to
        // 300 becomes 200 to 600 and its scissor starts at 1080 - 600 = 480 with height 400.
        // Rounding outwards keeps partly visible edge pixels.
        const glm::vec2 toView = glm::vec2(viewSize) / ui->screenSize();
        const glm::ivec2 min(glm::floor(seen->min * toView));
        const glm::ivec2 max(glm::ceil(seen->max * toView));
        window = glm::ivec4(min.x, viewSize.y - max.y, max.x - min.x, max.y - min.y);
    }
    for (std::size_t i = 0; i < frame_.cameras.size(); ++i)
        drawCamera(frame_.cameras[i], target, viewSize, i == 0, window);
    glDisable(GL_SCISSOR_TEST);

    // Must come before the interface, because the copy would overwrite it.
    if (!direct) present(target, viewSize, window);
    if (ui) drawUi(*ui);
    glBindVertexArray(0);
}

// Copies the drawn scene to the output, resolving multisamples and scaling as needed, and leaves
// the output bound for both reading and drawing.
void GlRenderer::present(GLuint from, glm::ivec2 fromSize,
                         const std::optional<glm::ivec4>& window) {
    // The window is in view pixels, so it can serve as the output rectangle only when both sizes
    // agree. Equal rectangles also let this one blit resolve multisamples. Otherwise the whole
    // picture is copied.
    if (window && fromSize == outputSize_) {
        // Only the part that can be seen: the opaque mask covers the rest of the output.
        const glm::ivec4& w = *window;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, outputFramebuffer_);
        glBlitFramebuffer(w[0], w[1], w[0] + w[2], w[1] + w[3], w[0], w[1], w[0] + w[2],
                          w[1] + w[3], GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, outputFramebuffer_);
        return;
    }
    GLuint source = from;
    // GL rejects a multisampled blit whose two rectangles differ in size, so resolving and scaling
    // take two steps here.
    if (sceneTarget_.samples() > 0 && fromSize != outputSize_) {
        // Multisamples resolve at their own size before they can be scaled.
        resolveTarget_.resize(fromSize, 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveTarget_.framebuffer());
        glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, fromSize.x, fromSize.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveTarget_.framebuffer();
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, outputFramebuffer_);
    // Linear filtering matters only when the size changes; an equal-size copy takes the texels as
    // they are.
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, outputSize_.x, outputSize_.y,
                      GL_COLOR_BUFFER_BIT, fromSize == outputSize_ ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, outputFramebuffer_);
}

// Turns a list of mesh indices into instance data plus runs that one draw call can cover, and
// uploads the data. Only neighbours are merged, so the list's order is preserved, as blending far
// to near requires. Lists A, A, B, A give three batches with counts 2, 1 and 1.
void GlRenderer::collectBatches(const std::vector<std::uint32_t>& list) {
    instances_.clear();
    batches_.clear();
    for (std::uint32_t index : list) {
        const MeshItem& item = frame_.meshes[index];
        Instance instance;
        std::memcpy(instance.model, glm::value_ptr(item.model), sizeof(instance.model));
        const glm::mat3 normal = normalMatrix(item.model);
        std::memcpy(instance.normal, glm::value_ptr(normal), sizeof(instance.normal));
        std::memcpy(instance.color, glm::value_ptr(item.color), sizeof(instance.color));
        // The fourth value: 1 unlit, else the surface pattern (0 none, 2 facade, 3 road).
        const float kind = item.unlit                               ? 1.0f
                           : item.pattern == SurfacePattern::Facade ? 2.0f
                           : item.pattern == SurfacePattern::Road   ? 3.0f
                                                                    : 0.0f;
        const glm::vec4 emissive(item.emissive, kind);
        std::memcpy(instance.emissive, glm::value_ptr(emissive), sizeof(instance.emissive));
        // Capsules are compared by rounded aspect, the key meshFor uses, so items that share a
        // mesh are not split over a tiny difference. The pattern counts as well because it selects
        // the program.
        const bool sameMesh =
            !batches_.empty() && batches_.back().primitive == item.primitive &&
            batches_.back().pattern == item.pattern &&
            (item.primitive != Primitive::Capsule ||
             aspectKey(batches_.back().capsuleAspect) == aspectKey(item.capsuleAspect));
        if (sameMesh)
            ++batches_.back().count;
        else
            batches_.push_back({item.primitive, item.pattern, item.capsuleAspect,
                                static_cast<std::uint32_t>(instances_.size()), 1});
        instances_.push_back(instance);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // New storage on each upload lets GL keep the old contents for draws already issued, so
    // several batches lists can pass through this one buffer in a frame.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                 instances_.data(), GL_STREAM_DRAW);
}

// Draws what collectBatches last gathered. With material, meshProgram_ must be the program in use
// on entry, and it is in use again on return; without it, the caller's program and culling state
// stay untouched, as the shadow map needs.
void GlRenderer::drawBatches(bool withMaterial, const GLuint* passPrograms) {
    GLuint current = meshProgram_;
    for (const Batch& batch : batches_) {
        const GLuint program = passPrograms ? passPrograms[static_cast<int>(batch.pattern)] : 0;
        if (withMaterial && passPrograms && program != current) glUseProgram(current = program);
        // The mesh is fetched before its vertex array is bound, since making a new capsule ends
        // with no vertex array bound.
        const GpuMesh& mesh = meshFor(batch.primitive, batch.capsuleAspect);
        glBindVertexArray(mesh.vao);
        pointInstances(instanceBuffer_, batch.first, sizeof(Instance));
        // Double-sided shapes show their back faces. Culling is set for each batch, so it does not
        // depend on what the previous batch or pass left behind.
        if (withMaterial && isDoubleSided(batch.primitive))
            glDisable(GL_CULL_FACE);
        else if (withMaterial)
            glEnable(GL_CULL_FACE);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
    }
    // The particle and sky steps, and the next drawBatches, count on the plain program being
    // current.
    if (withMaterial && passPrograms && current != passPrograms[0]) glUseProgram(passPrograms[0]);
}

// Brings the shadow map up to date for one camera and returns the matrix from world space to
// shadow texture coordinates. It also sets shadowNormalOffset_, so it must run before
// setMeshUniforms. It changes the framebuffer, viewport and culling, and drawCamera sets them
// again.
glm::mat4 GlRenderer::drawShadows(const CameraPass& pass, int mapSize, int step) {
    const Camera& camera = *pass.camera;
    const float aspect = static_cast<float>(outputSize_.x) / static_cast<float>(outputSize_.y);
    // A sphere around the near part of the camera's view, seen along the light.
    const float nearPlane = glm::max(camera.nearClip, 1e-4f);
    const glm::mat4 nearView = glm::perspectiveLH_NO(
        glm::radians(glm::clamp(camera.fieldOfView, 0.1f, 179.0f)), aspect, nearPlane,
        glm::max(std::min(camera.farClip, kShadowDistance), nearPlane * 1.001f));
    // Takes the corners of the clip cube back to world space. The division by w below is needed
    // because the inverse of a perspective leaves points unscaled.
    const glm::mat4 inverse = glm::inverse(nearView * pass.view);
    glm::vec3 corners[8];
    glm::vec3 centre(0.0f);
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 ndc(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f, 1.0f);
        const glm::vec4 world = inverse * ndc;
        corners[i] = glm::vec3(world) / world.w;
        centre += corners[i] / 8.0f;
    }
    float radius = 0.0f;
    // A sphere keeps its size when the camera turns, where a tight box would grow and shrink.
    // Rounding up then hides small floating-point differences, so the texel size stays constant
    // from frame to frame.
    for (const glm::vec3& c : corners) radius = std::max(radius, glm::length(c - centre));
    radius = std::ceil(radius);

    const glm::vec3 along = glm::normalize(frame_.light.direction);
    // A light almost straight up or down is nearly parallel to the y axis, which would leave
    // lookAtLH without a usable sideways direction, so z takes its place.
    const glm::vec3 up = std::abs(along.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Whole shadow texels as the camera moves, so the edges do not crawl; or whole steps of
    // them, across and along the light, with the map reaching half a step further each way.
    const glm::mat4 turn = glm::lookAtLH(glm::vec3(0.0f), along, up);
    glm::vec3 inLight = glm::vec3(turn * glm::vec4(centre, 1.0f));
    float texel = 2.0f * radius / static_cast<float>(mapSize);
    float half = radius;
    // The extra margin pays for the rounding. With radius 60, map 2048 and step 128, texel is 120
    // / 1920 = 0.0625, half is 64 and stride is 8: rounding moves the centre at most 4 units along
    // an axis, and 60 + 4 still fits in 64. The step must be smaller than the map size. Between
    // jumps of a stride the light matrix stays the same, so earlier shadow texels can stay valid.
    if (step > 0) {
        texel = 2.0f * radius / static_cast<float>(mapSize - step);
        half = 0.5f * texel * static_cast<float>(mapSize);
        const float stride = texel * static_cast<float>(step);
        inLight = glm::round(inLight / stride) * stride;
    } else {
        inLight.x = std::floor(inLight.x / texel) * texel;
        inLight.y = std::floor(inLight.y / texel) * texel;
    }
    centre = glm::vec3(glm::inverse(turn) * glm::vec4(inLight, 1.0f));

    // The eye sits kCasterReach before the covered volume, so casters between the light and the
    // view are kept. The depth range of 2 * half + kCasterReach ends exactly at the volume's far
    // side.
    const glm::vec3 eye = centre - along * (half + kCasterReach);
    const glm::mat4 lightView = glm::lookAtLH(eye, centre, up);
    const glm::mat4 lightProjection =
        glm::orthoLH_NO(-half, half, -half, half, 0.0f, 2.0f * half + kCasterReach);
    const glm::mat4 lightViewProjection = lightProjection * lightView;

    // A caster counts only where its shadow can fall on what the camera sees, or within the
    // look-ups' reach of it (the normal offset and the soft filter's two texels, with room to
    // spare). Past the fog's end everything is the fog's colour, lit or not.
    const float reach = 6.0f * texel;
    std::optional<glm::vec4> fogBound;
    if (frame_.environment.fog) {
        // The third row of the view matrix is the camera's forward direction in world space. The
        // plane built from it is positive for points nearer than fogEnd along that direction, and
        // zero at fogEnd.
        const glm::vec3 forward(pass.view[0][2], pass.view[1][2], pass.view[2][2]);
        fogBound =
            glm::vec4(-forward, glm::dot(forward, pass.position) + frame_.environment.fogEnd);
    }
    const glm::mat4 viewProjection = pass.projection * pass.view;
    std::vector<std::uint32_t> casters;
    // Goes through the whole frame and not pass.opaque, because a mesh outside the camera's view
    // can still throw a shadow into it. Sweeping the sphere along the light tests the shadow's
    // path and not just the mesh.
    for (std::uint32_t i = 0; i < frame_.meshes.size(); ++i) {
        const MeshItem& item = frame_.meshes[i];
        if (item.castsShadow && camera.seesLayer(item.layer) &&
            sphereInView(lightViewProjection, item.centre, item.radius) &&
            sweptSphereInView(viewProjection, item.centre, item.radius + reach, along, fogBound))
            casters.push_back(i);
    }
    // Brings equal shapes together so collectBatches can merge them. Being stable, the sort keeps
    // scene order among equals, so an unchanged scene gives the same list each frame.
    std::stable_sort(casters.begin(), casters.end(), [&](std::uint32_t a, std::uint32_t b) {
        const MeshItem &x = frame_.meshes[a], &y = frame_.meshes[b];
        return x.primitive != y.primitive ? x.primitive < y.primitive
                                          : x.capsuleAspect < y.capsuleAspect;
    });

    shadowMap_.resize(mapSize);
    std::vector<ShadowCaster> kept;
    kept.reserve(casters.size());
    for (std::uint32_t i : casters) {
        const MeshItem& item = frame_.meshes[i];
        kept.push_back({item.source, item.model, item.primitive, item.capsuleAspect,
                        shadowTexels(lightViewProjection, mapSize, item.centre, item.radius)});
    }
    // Gives the rectangles of the map to redraw. When there are none, the map keeps its earlier
    // depths and the drawing below is skipped.
    const std::vector<glm::ivec4>& regions =
        shadowUpdates_.update(lightViewProjection, mapSize, std::move(kept));
    if (!regions.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_.framebuffer());
        glViewport(0, 0, mapSize, mapSize);
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths slightly away from the light, so lit surfaces do not shadow
        // themselves through rounding.
        glPolygonOffset(2.0f, 4.0f);
        glUseProgram(shadowProgram_);
        glUniformMatrix4fv(uniform(shadowProgram_, "uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(lightViewProjection));
        const std::vector<ShadowCaster>& drawn = shadowUpdates_.casters();
        std::vector<std::uint32_t> reaching;
        for (const glm::ivec4& r : regions) {
            // Every caster that can cover a texel of the region, in the order of the whole map.
            reaching.clear();
            // The texel bounds in drawn and the mesh indices in casters are paired by position, so
            // both lists must keep the same order and length.
            for (std::size_t c = 0; c < casters.size(); ++c) {
                const glm::ivec4& t = drawn[c].texels;
                // The caster's texels are minimum and maximum corners, the region a corner and a
                // size. Strict comparisons leave out rectangles that only touch: for a region from
                // x 128 to 256, bounds 100 to 128 are skipped and 100 to 130 are drawn.
                if (t[0] < r[0] + r[2] && t[2] > r[0] && t[1] < r[1] + r[3] && t[3] > r[1])
                    reaching.push_back(casters[c]);
            }
            // The scissor confines both the clear and the draws, so depths outside the region
            // survive even where a redrawn caster reaches past it.
            glEnable(GL_SCISSOR_TEST);
            glScissor(r[0], r[1], r[2], r[3]);
            glClear(GL_DEPTH_BUFFER_BIT);
            collectBatches(reaching);
            drawBatches(false);
        }
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    // Scales with the texel, since coarser texels need a larger shift along the normal to keep a
    // surface from shadowing itself.
    shadowNormalOffset_ = 1.5f * texel;
    const glm::mat4 toTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                                glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    // Clip coordinates run from -1 to 1 and texture coordinates and depth from 0 to 1, hence the
    // halving and the shift: -1 becomes 0 and 1 stays 1.
    return toTexture * lightViewProjection;
}

// Draws one camera's view into target. Cameras share a single shadow map, so each one's shadows
// are updated just before its own meshes. The window, if given, limits clearing and drawing to the
// part that can be seen.
void GlRenderer::drawCamera(const CameraPass& pass, GLuint target, glm::ivec2 size, bool firstPass,
                            const std::optional<glm::ivec4>& window) {
    const QualityLevel& quality = displaySettings().quality();
    const bool shadows =
        quality.shadows && frame_.light.present && frame_.light.shadows && !pass.opaque.empty();
    glm::mat4 shadowMatrix(0.0f);
    glDisable(GL_SCISSOR_TEST);  // the shadow map is drawn whole
    if (shadows) shadowMatrix = drawShadows(pass, quality.shadowMapSize, quality.shadowMapStep);

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    if (window) {
        glEnable(GL_SCISSOR_TEST);
        glScissor((*window)[0], (*window)[1], (*window)[2], (*window)[3]);
    }
    glDepthMask(GL_TRUE);
    // The sky is drawn last over every pixel no mesh covers, so the colour needs no clearing.
    const SceneEnvironment& env = frame_.environment;
    const bool skyFills = env.sky && pass.clear == CameraClear::Colour;
    GLbitfield clearBits = 0;
    // The first pass clears even for a camera that asks for nothing, as the target may still hold
    // an old picture; without a colour of its own it clears to black. Later cameras that keep the
    // colour draw over the earlier ones.
    if ((pass.clear == CameraClear::Colour || firstPass) && !skyFills)
        clearBits |= GL_COLOR_BUFFER_BIT;
    if (pass.clear != CameraClear::Nothing || firstPass) clearBits |= GL_DEPTH_BUFFER_BIT;
    const glm::vec4 clearColor =
        pass.clear == CameraClear::Colour ? pass.clearColor : glm::vec4(0, 0, 0, 1);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, 1.0f);
    if (clearBits) glClear(clearBits);

    const glm::mat4 viewProjection = pass.projection * pass.view;
    const GLuint* programs = meshPrograms_[shadows ? (quality.softShadows ? 2 : 1) : 0];
    glActiveTexture(GL_TEXTURE1);
    // Unit 1 matches the uShadowMap uniform. Unit 0 is made active again because the interface's
    // atlas is bound there.
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    glActiveTexture(GL_TEXTURE0);
    // Counts down so the plain program is set last and is left in use, which is what drawBatches
    // expects of meshProgram_.
    for (int pattern : {2, 1, 0}) setMeshUniforms(programs[pattern], pass, shadowMatrix, shadows);
    meshProgram_ = programs[0];

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glCullFace(GL_BACK);
    // Must come after the shadows, which use the same instance list and buffer.
    collectBatches(pass.opaque);
    drawBatches(true, programs);
    if (skyFills) drawSky(viewProjection);

    glEnable(GL_BLEND);
    // Alpha is blended separately so an opaque picture stays opaque: 0.5 over 1 gives 0.5 + 1 *
    // 0.5 = 1, while the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by nearer opaque ones but write no depth, so they do not
    // cut holes in each other.
    glDepthMask(GL_FALSE);
    if (!pass.particles.empty()) {
        drawParticles(pass, viewProjection);
        glUseProgram(meshProgram_);
    }
    // Far to near; neighbours of one mesh still share a draw.
    collectBatches(pass.transparent);
    drawBatches(true, programs);
    // glClear skips the depth buffer while the mask is off, so the next pass needs it on again.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Uniform values belong to a program, so the whole set is repeated for each pattern's program.
// Leaves the given program in use.
void GlRenderer::setMeshUniforms(GLuint program, const CameraPass& pass,
                                 const glm::mat4& shadowMatrix, bool shadows) {
    const QualityLevel& quality = displaySettings().quality();
    const SceneEnvironment& env = frame_.environment;
    const glm::mat4 viewProjection = pass.projection * pass.view;
    glUseProgram(program);
    glUniformMatrix4fv(uniform(program, "uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniformMatrix4fv(uniform(program, "uShadowMatrix"), 1, GL_FALSE,
                       glm::value_ptr(shadowMatrix));
    glUniform1f(uniform(program, "uShadowNormalOffset"), shadows ? shadowNormalOffset_ : 0.0f);
    const glm::vec3 toLight = -glm::normalize(frame_.light.direction);
    glUniform3fv(uniform(program, "uLightDirection"), 1, glm::value_ptr(toLight));
    // A missing light keeps a direction but gets a black colour, so the shader needs no separate
    // switch for it.
    const glm::vec3 lightColor = frame_.light.present ? frame_.light.color : glm::vec3(0.0f);
    glUniform3fv(uniform(program, "uLightColor"), 1, glm::value_ptr(lightColor));
    glm::vec3 fillToLight[kFillLights], fillColor[kFillLights];
    for (int i = 0; i < kFillLights; ++i) {
        const SceneLight& fill = frame_.fills[i];
        // An unused fill gets an arbitrary unit direction and a black colour, so it adds nothing.
        fillToLight[i] =
            fill.present ? -glm::normalize(fill.direction) : glm::vec3(0.0f, 1.0f, 0.0f);
        fillColor[i] = fill.present ? fill.color : glm::vec3(0.0f);
    }
    glUniform3fv(uniform(program, "uFillToLight"), kFillLights, glm::value_ptr(fillToLight[0]));
    glUniform3fv(uniform(program, "uFillColor"), kFillLights, glm::value_ptr(fillColor[0]));
    glUniform3fv(uniform(program, "uAmbient"), 1, glm::value_ptr(env.ambient));
    glUniform3fv(uniform(program, "uCameraPosition"), 1, glm::value_ptr(pass.position));
    glUniform3fv(uniform(program, "uFogColor"), 1, glm::value_ptr(env.fogColor));
    // Holds the start and one over the length of the fade: fog from 20 to 70 becomes (20, 0.02). A
    // scale of 0 stands for no fog.
    const glm::vec2 fog =
        env.fog ? glm::vec2(env.fogStart, 1.0f / (env.fogEnd - env.fogStart)) : glm::vec2(0.0f);
    glUniform2fv(uniform(program, "uFog"), 1, glm::value_ptr(fog));
    glUniform1f(uniform(program, "uShadowTexel"),
                shadows ? 1.0f / static_cast<float>(quality.shadowMapSize) : 0.0f);
    glUniform1i(uniform(program, "uShadowMap"), 1);
}

// Runs after the opaque meshes and before blending is turned on, so the depth test can reject
// covered pixels and transparent things blend over the sky. Writes no depth, and puts the mesh
// program back for the transparent batches.
void GlRenderer::drawSky(const glm::mat4& viewProjection) {
    const SceneEnvironment& env = frame_.environment;
    glUseProgram(skyProgram_);
    const glm::mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(uniform(skyProgram_, "uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(inverse));
    glUniform3fv(uniform(skyProgram_, "uZenith"), 1, glm::value_ptr(env.skyZenith));
    glUniform3fv(uniform(skyProgram_, "uHorizon"), 1, glm::value_ptr(env.skyHorizon));
    const glm::vec3 toSun = -glm::normalize(frame_.light.direction);
    glUniform3fv(uniform(skyProgram_, "uToSun"), 1, glm::value_ptr(toSun));
    const glm::vec4 sun = frame_.light.present ? env.sunColor : glm::vec4(0.0f);
    glUniform4fv(uniform(skyProgram_, "uSunColor"), 1, glm::value_ptr(sun));
    // sunSize is the full width in degrees and the comparison needs half of it: a size of 10 gives
    // the cosine of 5 degrees, about 0.996. Negative sizes count as 0.
    glUniform1f(uniform(skyProgram_, "uSunCosine"),
                std::cos(glm::radians(std::max(env.sunSize, 0.0f) * 0.5f)));
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glUseProgram(meshProgram_);
}

// Draws the pass's particles as one instanced quad in the order of the list. Leaves its own
// program in use, and drawCamera puts the mesh program back.
void GlRenderer::drawParticles(const CameraPass& pass, const glm::mat4& viewProjection) {
    particleData_.clear();
    for (std::uint32_t index : pass.particles) {
        const ParticleItem& p = frame_.particles[index];
        particleData_.insert(particleData_.end(), {p.position.x, p.position.y, p.position.z, p.size,
                                                   p.color.r, p.color.g, p.color.b, p.color.a});
    }
    glUseProgram(particleProgram_);
    glUniformMatrix4fv(uniform(particleProgram_, "uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    // The first two columns of the camera's world matrix are its right and up axes; the quad is
    // spread along them so it faces the view.
    const glm::mat4 cameraWorld = glm::inverse(pass.view);
    glUniform3fv(uniform(particleProgram_, "uCameraRight"), 1,
                 glm::value_ptr(glm::vec3(cameraWorld[0])));
    glUniform3fv(uniform(particleProgram_, "uCameraUp"), 1,
                 glm::value_ptr(glm::vec3(cameraWorld[1])));
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    // Refilling keeps the buffer's name, so the attribute pointers recorded in init still hold.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleData_.size() * sizeof(float)),
                 particleData_.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(pass.particles.size()));
}

void GlRenderer::useUiProgram(UiShader shader, glm::vec2 screenSize) {
    const GLuint program = uiPrograms_[static_cast<int>(shader)];
    glUseProgram(program);
    // The interface is laid out for the UI system's screen; it is drawn over the whole output.
    glUniform2fv(uniform(program, "uScreenSize"), 1, glm::value_ptr(screenSize));
    if (shader == UiShader::Atlas || shader == UiShader::Any)
        glUniform1i(uniform(program, "uAtlas"), 0);
}

// Draws the interface ranges in order, later ones over earlier ones, with no depth test. It relies
// on present or a direct render having put the scene in the output already.
void GlRenderer::drawUi(const UiSystem& ui) {
    if (uiMesh_.vertices().empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, outputFramebuffer_);
    glViewport(0, 0, outputSize_.x, outputSize_.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    std::optional<UiShader> current;
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(uiMesh_.vertices().size() * sizeof(UiVertex)),
                 uiMesh_.vertices().data(), GL_STREAM_DRAW);
    // Clip rectangles are in interface units and scissors in output pixels, so they need this
    // scale; the vertices do not, as their shader gets the screen size.
    const glm::vec2 toOutput = glm::vec2(outputSize_) / ui.screenSize();
    for (const UiDrawRange& range : uiMesh_.ranges()) {
        // current starts empty, so the first range selects a program whatever its shader; later
        // ranges switch only on a change.
        if (range.shader != current) useUiProgram(*(current = range.shader), ui.screenSize());
        if (range.clip) {
            const ScreenRect& c = *range.clip;
            glEnable(GL_SCISSOR_TEST);
            const glm::ivec2 min(glm::floor(c.min * toOutput));
            const glm::ivec2 max(glm::ceil(c.max * toOutput));
            // A clip rectangle can be empty or inverted, and GL rejects a negative scissor size,
            // so it is raised to 0, which draws nothing.
            glScissor(min.x, outputSize_.y - max.y, std::max(max.x - min.x, 0),
                      std::max(max.y - min.y, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(range.first),
                     static_cast<GLsizei>(range.count));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

// Returns the output as tightly packed RGB with the top row first. It waits for the GPU to finish
// the drawing, so it is costly within a running frame.
std::vector<std::uint8_t> GlRenderer::readPixels() const {
    const glm::ivec2 size = outputSize_;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, outputFramebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads four channels because RGBA bytes are a combination OpenGL ES supports for ordinary
    // colour buffers; alpha is dropped in the loop below.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(size.x) * size.y * 3);
    for (int y = 0; y < size.y; ++y) {
        // GL's first row is the bottom one, so rows are taken in reverse: at height 720, output
        // row 0 comes from row 719.
        const std::uint8_t* from =
            rgba.data() + static_cast<std::size_t>(size.y - 1 - y) * size.x * 4;
        std::uint8_t* to = rgb.data() + static_cast<std::size_t>(y) * size.x * 3;
        for (int x = 0; x < size.x; ++x) std::memcpy(to + x * 3, from + x * 4, 3);
    }
    return rgb;
}

}  // namespace longshot
