// Gathering a frame without a graphics device: which cameras draw and in what order, what
// each one sees by layer, shown flag and view, and the lights and fog of the scene.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/effects/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/display_settings.h"
#include "platform/render/frame_scene.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/null_renderer.h"

namespace longshot {
namespace {

// Gathers a small hand-built scene into a FrameScene and checks what a renderer would be handed,
// with no graphics device involved. A test adds objects to the fixture's world, calls gather(),
// then reads the result from frame_. Cameras appear there in depth order, and each pass holds
// indices into the frame's shared mesh and particle lists instead of copies. The null renderer
// test runs the whole world's frame instead, and the ray test asks a camera directly.
class FrameSceneTest : public ::testing::Test {
protected:
    // The default place is ten units back along z and the camera looks along +z, so a mesh near
    // the origin is in view unless a test hides it, masks it or moves it away.
    Camera& addCamera(const std::string& name, float depth, glm::vec3 at = {0, 0, -10}) {
        Object& o = world_.scene().createObject(name);
        o.setPosition(at);
        Camera& camera = o.add<Camera>();
        camera.depth = depth;
        return camera;
    }
    MeshRenderer& addMesh(const std::string& name, glm::vec3 at, int layer = 0) {
        Object& o = world_.scene().createObject(name);
        o.setPosition(at);
        o.layer = layer;
        return o.add<MeshRenderer>();
    }
    // Each call fills the same frame_ again, so indices and references taken from an earlier
    // gather no longer describe the scene. Call it after every change to the scene that a check
    // depends on.
    const FrameScene& gather() {
        gatherFrame(world_.scene(), 16.0f / 9.0f, frame_);
        return frame_;
    }
    // Turns one pass's mesh indices back into object names, solid list first and transparent list
    // second, so one comparison checks both the choice and the drawing order.
    std::vector<std::string> seenBy(std::size_t cameraIndex) const {
        std::vector<std::string> names;
        const CameraPass& pass = frame_.cameras.at(cameraIndex);
        for (auto list : {&pass.opaque, &pass.transparent})
            for (std::uint32_t i : *list) names.push_back(frame_.meshes[i].source->object().name());
        return names;
    }

    World world_;
    FrameScene frame_;
};

// A camera that clears only depth draws over the ones before it (the rifle over the town); one
// that clears its colour replaces them (the impact camera over the bullet's), so they are left
// out.
TEST_F(FrameSceneTest, CamerasDrawInDepthOrderOnlyWhenShownAndSwitchedOnAndNotWhenReplaced) {
    Camera& impact = addCamera("Impact", 2.0f);
    Camera& player = addCamera("Player", 0.0f);
    Camera& rifle = addCamera("Rifle", 1.0f);
    rifle.clear = CameraClear::Depth;
    Camera& off = addCamera("Off", 3.0f);
    off.setEnabled(false);

    gather();
    // In depth order the candidates are Player 0, Rifle 1 and Impact 2, as Off is disabled. Impact
    // clears the colour, so whatever the two before it drew would be lost and only its pass
    // remains.
    ASSERT_EQ(frame_.cameras.size(), 1u);
    EXPECT_EQ(frame_.cameras[0].camera, &impact);

    impact.object().setShown(false);
    gather();
    ASSERT_EQ(frame_.cameras.size(), 2u);
    // With Impact hidden, Player is the last camera to clear the colour, so the frame starts there
    // and Rifle draws on top.
    EXPECT_EQ(frame_.cameras[0].camera, &player);
    EXPECT_EQ(frame_.cameras[1].camera, &rifle);

    player.clear = CameraClear::Depth;  // nothing clears the colour: every camera draws
    gather();
    EXPECT_EQ(frame_.cameras.size(), 2u);
}

TEST_F(FrameSceneTest, EachCameraSeesItsLayersAndNothingHiddenSwitchedOffOrOutOfView) {
    Camera& world = addCamera("World", 0.0f);
    // Bit n of the mask stands for layer n: this camera sees every layer but 8, and the rifle's
    // camera sees 8 alone.
    world.layerMask = ~(1 << 8);
    Camera& rifle = addCamera("Rifle", 1.0f);
    rifle.layerMask = 1 << 8;
    // Without this the rifle's camera would replace the world's, leaving one pass, and seenBy(1)
    // would have nothing to read.
    rifle.clear = CameraClear::Depth;
    addMesh("Box", {0, 0, 0});
    addMesh("Rifle", {0, 0, -8}, 8);
    addMesh("Hidden", {0, 0, 0}).object().setShown(false);
    addMesh("Off", {0, 0, 0}).setEnabled(false);
    // The cameras stand at z -10 looking along +z, so z -20 is ten units behind them, while
    // FarAside is ten ahead but 500 to the side, well outside the view.
    addMesh("Behind", {0, 0, -20});
    addMesh("FarAside", {500, 0, 0});
    Object& parent = world_.scene().createObject("Parent");
    // The child is shown and enabled itself; only its parent's flag hides it, so this covers
    // visibility inherited down the tree.
    Object& child = world_.scene().createObject("Child", &parent);
    child.add<MeshRenderer>();
    parent.setShown(false);

    gather();
    EXPECT_EQ(seenBy(0), std::vector<std::string>({"Box"}));
    EXPECT_EQ(seenBy(1), std::vector<std::string>({"Rifle"}));
}

TEST_F(FrameSceneTest, TransparentMeshesComeFarToNearAfterSolidOnes) {
    addCamera("Camera", 0.0f);
    // Created in the order 2, 9, 5, so neither creation order nor its reverse gives the expected
    // 9, 5, 2. Seen from z -10 the distances are 12, 19 and 15.
    for (float z : {2.0f, 9.0f, 5.0f}) {
        MeshRenderer& glass = addMesh("Glass" + std::to_string(static_cast<int>(z)), {0, 0, z});
        glass.transparent = true;
    }
    // Lies between the glass at 2 and at 5, yet must come before all the glass: distance orders
    // only the transparent meshes among themselves.
    addMesh("Solid", {0, 0, 4});
    gather();
    EXPECT_EQ(seenBy(0), std::vector<std::string>({"Solid", "Glass9", "Glass5", "Glass2"}));
}

TEST_F(FrameSceneTest, BlobShadowsOnlyAtLevelsWithoutShadowsAndPatternedMeshesLast) {
    addCamera("Camera", 0.0f);
    addMesh("Blob", {0, 0, 3}).shadowStandIn = true;
    // Created before Plain but expected after it, so the pattern must decide the order, not the
    // order of creation.
    addMesh("Facade", {0, 0, 4}).pattern = SurfacePattern::Facade;
    addMesh("Plain", {0, 0, 5}).primitive = Primitive::Sphere;
    for (int level = 0; level < static_cast<int>(qualityLevels().size()); ++level) {
        displaySettings().setQualityLevel(level);
        gather();
        const bool shadows = qualityLevels()[level].shadows;
        EXPECT_EQ(seenBy(0), shadows ? std::vector<std::string>({"Plain", "Facade"})
                                     : std::vector<std::string>({"Blob", "Plain", "Facade"}))
            << "level " << level;
    }
    // The display settings outlive this fixture, which has no teardown of its own. The loop uses
    // only EXPECT checks, so this line is reached even when a level fails.
    displaySettings().setQualityLevel(DisplaySettings::kDefaultQualityLevel);
}

TEST_F(FrameSceneTest, LightAmbientAndFogComeFromTheFirstShownOnes) {
    Object& sun = world_.scene().createObject("Sun");
    sun.setEulerAngles({90, 0, 0});
    DirectionalLight& light = sun.add<DirectionalLight>();
    light.color = {255, 0, 0, 255};
    light.intensity = 2.0f;
    RenderSettings& settings = sun.add<RenderSettings>();
    settings.fog = true;
    settings.fogStart = 10.0f;
    settings.fogEnd = 5.0f;  // ends before it starts: no fog
    // Brighter but created later: a gather that took the strongest light would report 9 where the
    // checks below want the first one's 2.
    world_.scene().createObject("Second").add<DirectionalLight>().intensity = 9.0f;

    gather();
    ASSERT_TRUE(frame_.light.present);
    EXPECT_NEAR(frame_.light.direction.y, -1.0f, 1e-4f) << "pitched 90 degrees: straight down";
    // Colour bytes become 0 to 1 and are then scaled by intensity: 255 gives 1.0, times 2 is 2.0,
    // so values above 1 are kept.
    EXPECT_FLOAT_EQ(frame_.light.color.r, 2.0f);
    EXPECT_FLOAT_EQ(frame_.light.color.g, 0.0f);
    EXPECT_FALSE(frame_.environment.fog);

    sun.setShown(false);
    gather();
    EXPECT_FLOAT_EQ(frame_.light.color.r, 9.0f * frame_.light.color.g / frame_.light.color.g);
}

TEST_F(FrameSceneTest, TheLightsAfterTheSunFillWithoutShadowsAndTwoAreTaken) {
    // Each intensity is different, so a light can be recognised by its gathered colour. The sun
    // takes 1.0, the fills 0.5 and 0.25, and the last light is dropped.
    const float intensities[] = {1.0f, 0.5f, 0.25f, 0.125f};
    for (int i = 0; i < 4; ++i) {
        Object& o = world_.scene().createObject("Light" + std::to_string(i));
        o.setEulerAngles({0, 90.0f * i, 0});
        DirectionalLight& light = o.add<DirectionalLight>();
        light.intensity = intensities[i];
        light.color = {255, 255, 255, 255};
        // Every light asks for shadows, so a fill without them shows that gathering turned them
        // off.
        light.shadows = true;
    }
    gather();
    EXPECT_TRUE(frame_.light.shadows);
    EXPECT_FLOAT_EQ(frame_.light.color.r, 1.0f);
    for (int i = 0; i < kFillLights; ++i) {
        SCOPED_TRACE(i);
        const SceneLight& fill = frame_.fills[i];
        ASSERT_TRUE(fill.present);
        EXPECT_FALSE(fill.shadows);
        EXPECT_FLOAT_EQ(fill.color.r, intensities[i + 1]);
    }
    EXPECT_NEAR(frame_.fills[0].direction.x, 1.0f, 1e-4f) << "turned 90 degrees: to the right";
    // With only the sun, no fill lights.
    for (int i = 1; i < 4; ++i) world_.scene().find("Light" + std::to_string(i))->setShown(false);
    gather();
    // frame_ still held two fills from the gather before, so this also checks that old entries are
    // cleared.
    EXPECT_FALSE(frame_.fills[0].present);
    EXPECT_FALSE(frame_.fills[1].present);
}

TEST_F(FrameSceneTest, LiveParticlesAreDrawnByTheCamerasThatSeeTheirLayer) {
    addCamera("World", 0.0f).layerMask = ~(1 << 4);
    Camera& effects = addCamera("Effects", 1.0f);
    effects.layerMask = 1 << 4;
    effects.clear = CameraClear::Depth;
    Object& blood = world_.scene().createObject("Blood");
    blood.layer = 4;
    ParticleEmitter& emitter = blood.add<ParticleEmitter>();
    emitter.setPreset("blood");
    emitter.emit();
    // Without a live particle the size checks below would compare zero with zero, and
    // particles()[0] would not exist.
    ASSERT_TRUE(emitter.isAlive());

    gather();
    ASSERT_EQ(frame_.particles.size(), emitter.particles().size());
    EXPECT_TRUE(frame_.cameras[0].particles.empty());
    EXPECT_EQ(frame_.cameras[1].particles.size(), emitter.particles().size());
    const Particle& first = emitter.particles()[0];
    EXPECT_EQ(frame_.particles[0].position, first.position);
    EXPECT_EQ(frame_.particles[0].color, first.colour.toVec4());

    blood.setShown(false);
    gather();
    EXPECT_TRUE(frame_.particles.empty()) << "hidden effects draw nothing";
}

TEST_F(FrameSceneTest, NullRendererKnowsWhichCameraThePlayerSees) {
    NullRenderer renderer;
    world_.addSystem(renderer);
    Camera& player = addCamera("Player", 0.0f);
    Camera& bullet = addCamera("Bullet", 1.0f);
    Camera& overlay = addCamera("RifleOverlay", 2.0f);
    overlay.clear = CameraClear::Depth;

    world_.frame(1.0 / 40);
    EXPECT_EQ(renderer.framesRendered(), 1);
    // The overlay has the greatest depth but clears only depth, so it does not count as the camera
    // the player looks through.
    EXPECT_EQ(renderer.frontCamera(), &bullet) << "the bullet camera replaces the player's";

    bullet.object().setShown(false);
    world_.frame(1.0 / 40);
    EXPECT_EQ(renderer.frontCamera(), &player);
    // The renderer is a local and is destroyed before the fixture's world, so it has to leave the
    // world first.
    world_.removeSystem(renderer);
}

TEST_F(FrameSceneTest, CameraRaysAndScreenPointsAgree) {
    Camera& camera = addCamera("Camera", 0.0f, {1, 2, 3});
    camera.object().setEulerAngles({0, 90, 0});  // looking along +X
    const glm::vec2 screen{1280, 720};

    const CameraRay centre = camera.screenPointToRay(screen / 2.0f, screen);
    EXPECT_NEAR(centre.direction.x, 1.0f, 1e-4f);
    const CameraRay corner = camera.screenPointToRay({0, 0}, screen);
    EXPECT_GT(corner.direction.y, 0.0f) << "the top of the screen looks up";

    // A round trip: a point ten units along the ray through pixel (0, 0) must project back to that
    // pixel. Screen points count from the top left corner.
    const glm::vec3 ahead = glm::vec3(1, 2, 3) + corner.direction * 10.0f;
    const auto onScreen = camera.worldToScreenPoint(ahead, screen);
    ASSERT_TRUE(onScreen.has_value());
    EXPECT_NEAR(onScreen->x, 0.0f, 0.05f);
    EXPECT_NEAR(onScreen->y, 0.0f, 0.05f);
    EXPECT_FALSE(camera.worldToScreenPoint({-5, 2, 3}, screen).has_value()) << "behind";
}

}  // namespace
}  // namespace longshot
