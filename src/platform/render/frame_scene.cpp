// Gathering a frame: a walk over the shown objects, then each camera's own lists.
#include "platform/render/frame_scene.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/effects/particle_emitter.h"
#include "platform/render/display_settings.h"
#include "platform/render/lighting.h"
#include "platform/render/primitive_geometry.h"

namespace longshot {

namespace {

// Flattens the scene tree into shared lists of meshes, particles and lights, then gives each
// camera a pass that picks from them. gatherFrame empties the output, walks the tree with a
// Gatherer, sorts and trims the cameras, and has fillPass cull and order what each remaining one
// draws. Passes hold indices into the shared lists, so those lists must not be reordered or
// shortened while the passes are in use. The frame also keeps pointers to cameras and mesh
// components, which must outlive its use.
struct Gatherer {
    FrameScene& out;
    std::vector<const Camera*> cameras;
    bool haveSettings = false;

    void visit(const Object& object) {
        // Returning here leaves out the whole subtree, while a switched-off component below is
        // skipped alone. Parents come before their children, and this order decides which light is
        // the sun and which settings count.
        if (!object.shown()) return;
        for (const auto& component : object.components()) {
            if (!component->enabled()) continue;
            if (auto* mesh = dynamic_cast<const MeshRenderer*>(component.get()))
                addMesh(*mesh);
            else if (auto* camera = dynamic_cast<const Camera*>(component.get()))
                cameras.push_back(camera);
            else if (auto* light = dynamic_cast<const DirectionalLight*>(component.get()))
                addLight(*light);
            else if (auto* settings = dynamic_cast<const RenderSettings*>(component.get()))
                addSettings(*settings);
            else if (auto* emitter = dynamic_cast<const ParticleEmitter*>(component.get()))
                addParticles(*emitter);
        }
        for (std::size_t i = 0; i < object.childCount(); ++i) visit(*object.child(i));
    }

    void addMesh(const MeshRenderer& mesh) {
        if (mesh.shadowStandIn && displaySettings().quality().shadows) return;
        MeshItem item;
        item.source = &mesh;
        item.primitive = mesh.primitive;
        item.model = mesh.shapeMatrix();
        // Capsule geometry is made for the nearest aspect step, so its ends stay round.
        if (mesh.primitive == Primitive::Capsule) item.capsuleAspect = capsuleAspectStep(mesh.size);
        item.color = mesh.color.toVec4();
        item.emissive = glm::vec3(mesh.emissive.toVec4());
        item.unlit = mesh.unlit;
        item.pattern = mesh.pattern;
        item.transparent = mesh.transparent;
        item.castsShadow = mesh.castShadows && !mesh.transparent;
        item.layer = mesh.object().layer;
        // Centre and radius make the sphere that sphereInView tests. A box of 2 by 1 by 2 has
        // columns of squared length 4, 1 and 4, so its radius is 0.5 * sqrt(9) = 1.5.
        item.centre = glm::vec3(item.model[3]);
        // Every primitive fits in the unit cube: half its diagonal, as the model sizes it.
        item.radius =
            0.5f * std::sqrt(glm::dot(glm::vec3(item.model[0]), glm::vec3(item.model[0])) +
                             glm::dot(glm::vec3(item.model[1]), glm::vec3(item.model[1])) +
                             glm::dot(glm::vec3(item.model[2]), glm::vec3(item.model[2])));
        out.meshes.push_back(item);
    }

    // The first shown is the sun; the next ones fill, without shadows; further ones are left.
    void addLight(const DirectionalLight& light) {
        SceneLight* slot = &out.light;
        // Stops at the first free slot, starting from the sun. If all are taken it ends on the
        // last fill, which is present, and the light is dropped.
        for (std::size_t i = 0; slot->present && i < out.fills.size(); ++i) slot = &out.fills[i];
        if (slot->present) return;
        slot->present = true;
        slot->direction = light.object().forward();
        // A negative intensity counts as 0, so a light cannot darken the scene.
        slot->color = glm::vec3(light.color.toVec4()) * glm::max(light.intensity, 0.0f);
        slot->shadows = slot == &out.light && light.shadows;
    }

    void addSettings(const RenderSettings& settings) {
        // The first settings met in the walk win; later ones are ignored as a whole, not merged.
        if (haveSettings) return;
        haveSettings = true;
        SceneEnvironment& env = out.environment;
        env.ambient = glm::vec3(settings.ambientColor.toVec4());
        // Fog needs a range above zero: a start and an end both at 50 turn it off.
        env.fog = settings.fog && settings.fogEnd > settings.fogStart;
        env.fogColor = glm::vec3(settings.fogColor.toVec4());
        env.fogStart = settings.fogStart;
        env.fogEnd = settings.fogEnd;
        env.sky = settings.sky;
        env.skyZenith = glm::vec3(settings.skyZenith.toVec4());
        env.skyHorizon = glm::vec3(settings.skyHorizon.toVec4());
        env.sunColor = settings.sunColor.toVec4();
        env.sunSize = settings.sunSize;
    }

    void addParticles(const ParticleEmitter& emitter) {
        const int layer = emitter.object().layer;
        for (const Particle& p : emitter.particles())
            out.particles.push_back({p.position, p.size, p.colour.toVec4(), layer});
    }
};

// Appends to the lists of the pass without emptying them, so it must be given a fresh pass.
void fillPass(FrameScene& frame, const Camera& camera, float aspect, CameraPass& pass) {
    pass.camera = &camera;
    pass.view = camera.viewMatrix();
    pass.projection = camera.projectionMatrix(aspect);
    pass.position = camera.object().position();
    pass.clear = camera.clear;
    pass.clearColor = camera.clearColor.toVec4();
    const glm::mat4 viewProjection = pass.projection * pass.view;
    for (std::uint32_t i = 0; i < frame.meshes.size(); ++i) {
        const MeshItem& item = frame.meshes[i];
        if (!camera.seesLayer(item.layer)) continue;
        if (!sphereInView(viewProjection, item.centre, item.radius)) continue;
        (item.transparent ? pass.transparent : pass.opaque).push_back(i);
    }
    // Groups meshes that draw alike: those without a pattern first, then by primitive, then by
    // capsule aspect. Equal ones keep the order of the walk.
    std::stable_sort(pass.opaque.begin(), pass.opaque.end(), [&](std::uint32_t a, std::uint32_t b) {
        const MeshItem &x = frame.meshes[a], &y = frame.meshes[b];
        const bool patternX = x.pattern != SurfacePattern::None;
        const bool patternY = y.pattern != SurfacePattern::None;
        if (patternX != patternY) return patternY;  // one change of program
        if (x.primitive != y.primitive) return x.primitive < y.primitive;
        return x.capsuleAspect < y.capsuleAspect;
    });
    auto viewDepth = [&](std::uint32_t i) {
        return (pass.view * glm::vec4(frame.meshes[i].centre, 1.0f)).z;
    };
    // Blended surfaces depend on drawing order, so the larger view z goes first: centres at 2, 9
    // and 5 are drawn as 9, 5, 2. Each mesh is placed by its centre alone.
    std::stable_sort(pass.transparent.begin(), pass.transparent.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return viewDepth(a) > viewDepth(b); });
    // Particles are chosen by layer only; they are neither culled against the view nor sorted
    // here.
    for (std::uint32_t i = 0; i < frame.particles.size(); ++i)
        if (camera.seesLayer(frame.particles[i].layer)) pass.particles.push_back(i);
}

}  // namespace

// Emptying the lights frees the slots addLight looks for, and dropping the old passes keeps last
// frame's indices out of the new ones.
void FrameScene::clear() {
    meshes.clear();
    particles.clear();
    light = {};
    fills = {};
    environment = {};
    cameras.clear();
}

bool sphereInView(const glm::mat4& viewProjection, glm::vec3 centre, float radius) {
    // glm stores columns, so after transposing, m[0] to m[3] are the rows of the matrix. Adding a
    // row to the last one, or subtracting it, gives a clip plane whose positive side is inside.
    const glm::mat4 m = glm::transpose(viewProjection);
    const glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                 m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (const glm::vec4& plane : planes) {
        const float length = glm::length(glm::vec3(plane));
        if (length <= 0.0f) continue;
        // A sphere is out only when wholly behind one plane: with radius 2, a distance of -3
        // rejects it and -1 keeps it. One outside near a corner may still pass, which costs a draw
        // but loses nothing visible.
        if ((glm::dot(glm::vec3(plane), centre) + plane.w) / length < -radius) return false;
    }
    return true;
}

// Only the direction of the sweep counts, as if it went on without end. The near and far planes of
// the matrix are not tested; farBound, when given, is one more plane with its inside on the
// positive side. For a plane facing +x through the origin, a sphere at x = -5 of radius 1 passes
// if the sweep has a positive x, and fails otherwise.
bool sweptSphereInView(const glm::mat4& viewProjection, glm::vec3 centre, float radius,
                       glm::vec3 sweep, const std::optional<glm::vec4>& farBound) {
    const glm::mat4 m = glm::transpose(viewProjection);
    const glm::vec4 sides[4] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1]};
    auto reaches = [&](const glm::vec4& plane) {
        const float length = glm::length(glm::vec3(plane));
        if (length <= 0.0f) return true;
        const glm::vec3 normal = glm::vec3(plane) / length;
        // Moving inwards it gets there in the end; else only where it starts counts.
        return glm::dot(normal, sweep) > 0.0f ||
               glm::dot(normal, centre) + plane.w / length >= -radius;
    };
    if (farBound && !reaches(*farBound)) return false;
    return std::all_of(std::begin(sides), std::end(sides), reaches);
}

void gatherFrame(const Scene& scene, float aspect, FrameScene& out) {
    out.clear();
    Gatherer gatherer{out, {}, false};
    for (std::size_t i = 0; i < scene.rootCount(); ++i) gatherer.visit(*scene.root(i));
    // Cameras of equal depth keep the order of the walk, so the later one draws over the earlier.
    std::stable_sort(gatherer.cameras.begin(), gatherer.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // A camera that clears its colour replaces the whole picture of the cameras before it (the
    // impact camera over the bullet's), so those are not drawn at all.
    const auto replacing =
        std::find_if(gatherer.cameras.rbegin(), gatherer.cameras.rend(),
                     [](const Camera* camera) { return camera->clear == CameraClear::Colour; });
    // The search runs from the back, and base() points one past the camera found, so std::prev
    // steps back onto it and the erase keeps it. With clears of Colour, Depth, Colour, Depth the
    // first two go. If none clears its colour, all stay.
    if (replacing != gatherer.cameras.rend())
        gatherer.cameras.erase(gatherer.cameras.begin(), std::prev(replacing.base()));
    // The list was emptied by clear(), so every pass made here is new, as fillPass needs.
    out.cameras.resize(gatherer.cameras.size());
    for (std::size_t i = 0; i < gatherer.cameras.size(); ++i)
        fillPass(out, *gatherer.cameras[i], aspect, out.cameras[i]);
}

}  // namespace longshot
