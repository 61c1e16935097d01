// Frame time of a mission-sized scene under the OpenGL renderer, at 1280 x 720, off screen:
// 30 people (the person model of content/models, walking or standing with the clips of
// content/clips), 200 boxes, ground, sun with shadows, fog, and a mission's interface
// (crosshair, zoom slider, buttons, bars, texts, icons), in the plain view and through the
// scope (its mask over the screen, a narrow view filled with the street and a person), held
// still or turning as a player looks around. Each iteration is one whole frame of the world,
// finished on the graphics side (glFinish); work_ms is what a frame costs the processor in
// every thread.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/animation/animation_player.h"
#include "platform/animation/clip_library.h"
#include "platform/animation/model.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/display_settings.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model_meshes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget_rect.h"
#include "platform/window/game_window.h"

#include "bench_gl.h"

namespace longshot {
namespace {

// Builds one town scene in one hidden-size window and times it under six settings. The first
// benchmark run makes the static Stage, which opens the window, creates the renderer and fills the
// world. Later runs share that Stage, so the people and the clock carry on from the run before.
// Each run sets the quality level, aims the camera, plays a few untimed frames and then times
// whole frames drawn into an off-screen target of this size. The counters are read from the
// renderer and the world after the timed loop.
constexpr glm::ivec2 kScreen{1280, 720};

MeshRenderer& addMesh(Object& o, Primitive primitive, glm::vec3 size, Color color) {
    MeshRenderer& mesh = o.add<MeshRenderer>();
    mesh.primitive = primitive;
    mesh.size = size;
    mesh.color = color;
    return mesh;
}

// A stand-in person of primitives, for a tree without the person model.
void buildPrimitivePerson(Scene& scene, Object& root) {
    Object& body = scene.createObject("Body", &root);
    body.setLocalPosition({0, 1.2f, 0});
    addMesh(body, Primitive::Capsule, {0.4f, 0.9f, 0.3f}, {110, 127, 78, 255});
    Object& head = scene.createObject("Head", &root);
    head.setLocalPosition({0, 1.8f, 0});
    addMesh(head, Primitive::Sphere, {0.25f, 0.27f, 0.25f}, {200, 155, 123, 255});
    for (float side : {-0.12f, 0.12f}) {
        Object& leg = scene.createObject("Leg", &root);
        // A leg 0.9 high centred at 0.45 stands on the ground and ends at 0.9.
        leg.setLocalPosition({side, 0.45f, 0});
        addMesh(leg, Primitive::Box, {0.13f, 0.9f, 0.15f}, {47, 62, 92, 255});
    }
}

Object& widget(Scene& scene, Object& parent, const std::string& name, glm::vec2 anchor,
               glm::vec2 position, glm::vec2 size) {
    Object& o = scene.createObject(name, &parent);
    WidgetRect& rect = o.add<WidgetRect>();
    // Both anchors and the pivot share one point, so the widget keeps its own size and sits by its
    // matching corner, edge or centre. The position is then an offset from that point: at {1, 1}
    // negative values move it inwards, at {0, 0} positive ones do.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.position = position;
    rect.size = size;
    return o;
}

Image& image(Object& o, const std::string& sprite, Color color) {
    Image& i = o.add<Image>();
    i.sprite = sprite;
    i.color = color;
    return i;
}

Label& label(Object& o, const std::string& text, float size) {
    Label& l = o.add<Label>();
    l.text = text;
    l.fontSize = size;
    return l;
}

void buildMissionInterface(Scene& scene) {
    Object& canvas = scene.createObject("Canvas");
    canvas.add<Canvas>();
    // aim() finds this panel by the path "Canvas/ScopePanel", so the two names must change
    // together with it. The size equals kScreen, which lets the mask cover the whole picture.
    Object& scope = widget(scene, canvas, "ScopePanel", {0.5f, 0.5f}, {0, 0}, {1280, 720});
    scope.setShown(false);
    image(scope, "scopemask", {0, 0, 0, 255});
    image(widget(scene, scope, "Crosshair", {0.5f, 0.5f}, {0, 0}, {700, 700}), "crosshair",
          {10, 10, 10, 255});
    Object& zoom = widget(scene, canvas, "Zoom", {1, 0.5f}, {-60, 0}, {40, 420});
    image(zoom, "rounded", {0, 0, 0, 140});
    Image& zoomFill = image(widget(scene, zoom, "Fill", {0.5f, 0.5f}, {0, 0}, {30, 410}), "rounded",
                            {255, 200, 40, 255});
    // A partial fill needs both the method and the amount, which is why image() hands back the
    // component.
    zoomFill.fillMethod = FillMethod::Vertical;
    zoomFill.setFillAmount(0.6f);
    image(widget(scene, zoom, "Handle", {0.5f, 0.5f}, {0, -40}, {64, 64}), "circle",
          {255, 255, 255, 255});
    Object& fire = widget(scene, canvas, "Fire", {1, 1}, {-140, -60}, {170, 170});
    image(fire, "circle", {200, 40, 40, 220});
    image(widget(scene, fire, "Icon", {0.5f, 0.5f}, {0, 0}, {90, 90}), "target",
          {255, 255, 255, 255});
    Object& health = widget(scene, canvas, "Health", {0, 0}, {30, 30}, {360, 34});
    image(health, "rounded", {0, 0, 0, 150});
    Image& healthFill = image(widget(scene, health, "Fill", {0.5f, 0.5f}, {0, 0}, {350, 26}),
                              "rounded", {60, 200, 80, 255});
    healthFill.fillMethod = FillMethod::Horizontal;
    healthFill.setFillAmount(0.7f);
    label(widget(scene, canvas, "Mission", {0.5f, 0}, {0, 30}, {700, 90}),
          "Eliminate the <color=orange>target</color> before he reaches the "
          "<color=orange>car</color>. Do not harm the civilians.",
          30);
    label(widget(scene, canvas, "Targets", {0, 0}, {30, 80}, {300, 40}), "Targets left: 3", 28);
    label(widget(scene, canvas, "Cash", {1, 0}, {-30, 30}, {260, 40}), "12,500", 30);
    // The bound must match the number of names in the array. Each name serves both as the button's
    // object name and as its sprite. Buttons are 76 wide and start every 90, so 14 stays free
    // between them, and the last one starts at 480.
    for (int i = 0; i < 6; ++i) {
        static const char* icons[] = {"pause", "sound", "settings", "gold", "energy", "heart"};
        Object& button = widget(scene, canvas, icons[i], {0, 1}, {30 + i * 90.0f, -30}, {76, 76});
        image(button, "rounded", {0, 0, 0, 150});
        image(widget(scene, button, "Icon", {0.5f, 0.5f}, {0, 0}, {54, 54}), icons[i],
              {255, 255, 255, 255});
    }
    Object& timer = widget(scene, canvas, "Timer", {0.5f, 1}, {0, -40}, {110, 110});
    Image& ring = image(timer, "ring", {255, 255, 255, 255});
    ring.fillMethod = FillMethod::Radial;
    ring.setFillAmount(0.4f);
    label(widget(scene, timer, "Seconds", {0.5f, 0.5f}, {0, 0}, {110, 110}), "42", 40);
}

void buildScene(Scene& scene) {
    Object& sun = scene.createObject("Sun");
    sun.setEulerAngles({50, 30, 0});
    sun.add<DirectionalLight>();
    RenderSettings& settings = sun.add<RenderSettings>();
    settings.fog = true;
    settings.fogStart = 40.0f;
    settings.fogEnd = 250.0f;
    addMesh(scene.createObject("Ground"), Primitive::Plane, {300, 0, 300}, {110, 122, 92, 255});

    // A fixed seed gives the same town in each process, so timings can be compared. Braced lists
    // are evaluated left to right, which keeps the order of the draws fixed. One more draw
    // anywhere below shifts all that come after it.
    setRandomSeed(7);
    for (int i = 0; i < 200; ++i) {
        Object& box = scene.createObject("Box" + std::to_string(i));
        const glm::vec3 size{randomRange(1.0f, 6.0f), randomRange(1.0f, 12.0f),
                             randomRange(1.0f, 6.0f)};
        // Half the height as the centre puts the base on the ground: a box 12 high sits at y = 6.
        box.setPosition({randomRange(-80.0f, 80.0f), size.y / 2.0f, randomRange(10.0f, 150.0f)});
        box.setEulerAngles({0, randomRange(0.0f, 90.0f), 0});
        addMesh(box, Primitive::Box, size,
                {static_cast<std::uint8_t>(randomRange(120, 220)), 120, 110, 255});
    }

    const std::string personFile = std::string(LONGSHOT_CONTENT_DIR) + "/models/person.json";
    // Without the model file loadModel is not called and the primitive people stand in. They have
    // no AnimationPlayer, so the "animated" counter then reads 0, which tells such a run from one
    // with the real model.
    const bool haveModel = std::filesystem::exists(personFile);
    const Model person = haveModel ? loadModel(personFile) : Model{};
    for (int i = 0; i < 30; ++i) {
        const glm::vec3 at{randomRange(-25.0f, 25.0f), 0.0f, randomRange(15.0f, 70.0f)};
        Object* root = nullptr;
        if (haveModel) {
            root = &buildModel(scene, person, nullptr, addPartMesh);
        } else {
            root = &scene.createObject("Person");
            buildPrimitivePerson(scene, *root);
        }
        root->setPosition(at);
        root->setEulerAngles({0, randomRange(0.0f, 360.0f), 0});
        // Half of them walk on the spot, as the poses of a busy street cost.
        if (AnimationPlayer* player = root->get<AnimationPlayer>(); player && i % 2 == 0)
            player->play("walk");
    }

    Object& camera = scene.createObject("MainCamera");
    camera.setPosition({0, 6, -10});
    camera.setEulerAngles({8, 0, 0});
    camera.add<Camera>().fieldOfView = 57.0f;
    buildMissionInterface(scene);
}

// One window, renderer and world for all runs; the quality level is the argument.
struct Stage {
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<World> world;
    std::unique_ptr<InputSystem> input;
    std::unique_ptr<UiSystem> ui;
    ColorDepthTarget output;
    // The reason the window or the renderer could not be made; BM_MissionFrame puts it in its
    // error text.
    std::string whyNot;

    Stage() {
        GameWindow* window = benchWindow(whyNot);
        if (!window) return;
        renderer = GlRenderer::create(window->dialect(), whyNot);
        if (!renderer) return;
        sharedClipLibrary().setFolder(std::string(LONGSHOT_CONTENT_DIR) + "/clips");
        world = std::make_unique<World>();
        input = std::make_unique<InputSystem>(*world);
        ui = std::make_unique<UiSystem>(*world, *input, glm::vec2(kScreen));
        buildScene(world->scene());
        output.resize(kScreen, 0);
        renderer->setOutput(kScreen, output.framebuffer());
        world->addSystem(*renderer);
    }
    ~Stage() {
        if (world) {
            world->removeSystem(*renderer);
            ui.reset();
            input.reset();
            world.reset();
        }
    }
};

// Made on the first call, so no window opens when the benchmark is filtered out. A failed start is
// kept too, and each later run reports the same reason.
Stage& stage() {
    static Stage s;
    return s;
}

// The plain view over the town, or the scope's narrow view down at a person in the street.
void aim(Stage& s, bool scoped) {
    Scene& scene = s.world->scene();
    Object* camera = scene.find("MainCamera");
    Object* scope = scene.find("Canvas/ScopePanel");
    scope->setShown(scoped);
    // Every value is set for both views, so a run does not depend on the one before. From 6 up, a
    // tilt of 9 degrees meets the ground about 38 ahead, near z = 28, inside the 15 to 70 where
    // people stand.
    camera->get<Camera>()->fieldOfView = scoped ? 5.0f : 57.0f;
    camera->setEulerAngles({scoped ? 9.0f : 8.0f, 0, 0});
}

// Frames of the mission-sized scene; `turn` degrees a frame the camera turns by, as a player
// looking around does, so that the shadow map follows it.
void missionFrames(benchmark::State& state, float turn) {
    Stage& s = stage();
    if (!s.renderer) {
        state.SkipWithError(("no OpenGL: " + s.whyNot).c_str());
        return;
    }
    displaySettings().setQualityLevel(static_cast<int>(state.range(0)));
    aim(s, state.range(1) != 0);
    for (int i = 0; i < 3; ++i) s.world->frame(1.0 / 40);  // warm: capsules, shadow map
    glFinish();
    Object& camera = *s.world->scene().find("MainCamera");
    float yaw = 0.0f;
    const double workStart = processCpuSeconds();
    for (auto _ : state) {
        // Back and forth over 40 degrees, facing the street.
        yaw = std::fmod(yaw + turn, 80.0f);
        camera.setEulerAngles({camera.eulerAngles().x, std::abs(yaw - 40.0f) - 20.0f, 0});
        s.world->frame(1.0 / 40);
        glFinish();
    }
    camera.setEulerAngles({camera.eulerAngles().x, 0, 0});
    state.counters["work_ms"] = benchmark::Counter((processCpuSeconds() - workStart) * 1000.0,
                                                   benchmark::Counter::kAvgIterations);
    const FrameScene& frame = s.renderer->lastFrame();
    state.counters["meshes"] = static_cast<double>(frame.meshes.size());
    int animated = 0;
    for (std::size_t i = 0; i < s.world->scene().rootCount(); ++i)
        if (const auto* player = s.world->scene().root(i)->get<AnimationPlayer>())
            animated += player->isPlaying() ? 1 : 0;
    state.counters["animated"] = animated;
    state.counters["seen"] =
        frame.cameras.empty() ? 0.0 : static_cast<double>(frame.cameras[0].opaque.size());
}
void BM_MissionFrame(benchmark::State& state) {
    missionFrames(state, 0.0f);
}
void BM_MissionFrameLookingAround(benchmark::State& state) {
    missionFrames(state, 0.25f);
}
BENCHMARK(BM_MissionFrame)
    ->ArgNames({"quality", "scoped"})
    ->ArgsProduct({{0, 2, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    // The frame is mostly the rasteriser's threads: the main thread sleeps in glFinish, so its
    // own CPU time would take thousands of frames to reach the minimum.
    ->UseRealTime()
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MissionFrameLookingAround)
    ->ArgNames({"quality", "scoped"})
    ->ArgsProduct({{2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace longshot
