// The rifle through its controls: the trigger's delay, a press dropped while not ready, the
// chaos fuse of every shot, the zoom rule around 28 and 29, and the zoom bar's bands.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "mission/player_controller.h"
#include "mission_fixture.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"

namespace longshot::testing {
namespace {

// Counts the error-level trigger lines ("Shoot3": a shot was really fired).
class ShotCounter {
public:
    ShotCounter() {
        previous_ = setLogSink([this](LogLevel, std::string_view line) {
            if (line == "Shoot3") ++fired;
        });
    }
    ~ShotCounter() { setLogSink(previous_); }
    int fired = 0;

private:
    LogSink previous_;
};

TEST(Trigger, FiresAfterItsDelayAndDropsAPressWhileNotReady) {
    MissionWorld mission;
    mission.play(4);  // a backstop wall ahead: the shot ends on scenery
    ShotCounter shots;

    mission.fire();  // two frames: press and release
    EXPECT_FALSE(Player_Controller::shootNow);
    EXPECT_EQ(shots.fired, 0);
    mission.gameSeconds(0.2);
    EXPECT_EQ(shots.fired, 1);
    EXPECT_FALSE(mission.player().ready);

    // Pressed while the rifle is still busy: lost after its own 0.2 s, not queued.
    mission.fire();
    mission.gameSeconds(2.5);
    EXPECT_EQ(shots.fired, 1);
    EXPECT_TRUE(mission.player().ready);

    mission.fire();
    mission.gameSeconds(0.3);
    EXPECT_EQ(shots.fired, 2);
}

TEST(Trigger, TheKeyAFiresToo) {
    MissionWorld mission;
    mission.play(4);
    ShotCounter shots;
    mission.key("A");
    mission.gameSeconds(0.25);
    EXPECT_EQ(shots.fired, 1);
}

TEST(Trigger, EveryShotTurnsTheSceneToChaosTwoSecondsLater) {
    MissionWorld mission;
    mission.play(4);  // the ray ends on the wall, so only the trigger's own fuse is armed
    mission.fire();
    const double shot = mission.world().clock().gameTime;
    mission.gameSeconds(0.2 + 1.9 - (mission.world().clock().gameTime - shot));
    EXPECT_FALSE(Player_Controller::chaosNow);
    mission.gameSeconds(0.2);
    EXPECT_TRUE(Player_Controller::chaosNow);
}

TEST(Trigger, AShotIntoTheSkyTurnsTheSceneToChaosAtOnce) {
    MissionWorld mission;
    mission.play(7);  // nothing in front of the player
    mission.fire();
    mission.gameSeconds(0.25);
    EXPECT_TRUE(Player_Controller::chaosNow);
}

TEST(Zoom, ScopesInAtTwentyEightAndOutAtTwentyNine) {
    MissionWorld mission;
    mission.play(4);
    Player_Controller& player = mission.player();
    Camera& camera = *player.Camera;

    mission.zoom(28.0f);
    EXPECT_TRUE(player.scopeIn);
    EXPECT_FALSE(player.zoomed);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 57.0f);
    mission.gameSeconds(0.35);
    EXPECT_TRUE(player.zoomed);
    EXPECT_TRUE(mission.shown("Canvas/ScopePanel"));
    EXPECT_FALSE(mission.shown("Canvas/Overlays/NoScopePanel"));
    EXPECT_FLOAT_EQ(camera.fieldOfView, 28.0f);
    EXPECT_EQ(camera.layerMask, player.zoomedInCulling);

    // Between 28 and 29 the scope stays as it was.
    mission.zoom(28.5f);
    mission.frames(3);
    EXPECT_TRUE(player.zoomed);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 28.5f);

    mission.zoom(29.0f);
    EXPECT_FALSE(player.zoomed);
    EXPECT_TRUE(player.scopeOut);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 57.0f);
    EXPECT_FALSE(mission.shown("Canvas/ScopePanel"));

    // Coming from the unscoped side, 28.5 does not start the glide in.
    mission.zoom(28.5f);
    mission.gameSeconds(0.5);
    EXPECT_FALSE(player.scopeIn);
    EXPECT_FALSE(player.zoomed);
}

TEST(Zoom, AShotLeavesTheScope) {
    MissionWorld mission;
    mission.play(4);
    mission.zoom(10.0f);
    mission.gameSeconds(0.4);
    ASSERT_TRUE(mission.player().zoomed);
    mission.fire();
    mission.gameSeconds(0.25);
    EXPECT_FLOAT_EQ(mission.player().zoomSlide->value(), 30.0f);
    EXPECT_FALSE(mission.player().zoomed);
    EXPECT_FLOAT_EQ(mission.player().Camera->fieldOfView, 57.0f);
}

TEST(Zoom, BarFillFollowsTheBands) {
    struct Case {
        float value;
        std::optional<float> fill;
    };
    const std::vector<Case> cases = {{30, 0.0f}, {29, 0.1f}, {27, 0.1f},  {26, 0.2f},
                                     {24, 0.3f}, {21, 0.4f}, {17, 0.5f},  {15, 0.6f},
                                     {12, 0.7f}, {11, 0.8f}, {9, 0.8f},   {6, 0.8f},
                                     {5, 1.0f},  {4, 0.8f},  {29.5f, {}}, {3, {}}};
    for (const Case& c : cases) EXPECT_EQ(zoomBarFill(c.value), c.fill) << c.value;
}

TEST(Zoom, LabelAndBarFollowTheSlider) {
    MissionWorld mission;
    mission.play(4);
    mission.zoom(5.0f);
    EXPECT_EQ(mission.general().zoomX->text, "10 X");
    EXPECT_FLOAT_EQ(mission.player().zoomFiller->fillAmount(), 1.0f);
    mission.zoom(30.0f);
    EXPECT_EQ(mission.general().zoomX->text, "0 X");
    EXPECT_FLOAT_EQ(mission.player().zoomFiller->fillAmount(), 0.0f);
}

TEST(Aim, DraggingTurnsTheViewWithTheScopedSensitivityWhileScoped) {
    MissionWorld mission;
    mission.play(4);
    mission.turn(10.0f, 0.0f);
    EXPECT_NEAR(mission.object("Player").localEulerAngles().y, 10.0f, 1e-3);

    mission.zoom(20.0f);
    mission.gameSeconds(0.4);
    ASSERT_TRUE(mission.shown("Canvas/ScopePanel"));
    // 10 degrees at sensitivity 1 turn 7.5 at the scope's 0.75, narrowed from the unscoped 57
    // degrees to the scope's 20 as the tangents of their halves.
    mission.turn(10.0f, 0.0f);
    const float scoped = 7.5f * std::tan(glm::radians(10.0f)) / std::tan(glm::radians(28.5f));
    EXPECT_NEAR(mission.object("Player").localEulerAngles().y, 10.0f + scoped, 1e-3);
}

// How far the scene under the crosshair moves on the screen for each pixel dragged, with the
// view at the zoom slider's `zoom`: a point straight ahead is followed through the drag.
float screenPixelsPerDragPixel(MissionWorld& mission, float zoom, glm::vec2 drag) {
    mission.zoom(zoom);
    mission.gameSeconds(0.4);
    const Camera& camera = *mission.player().Camera;
    const Object& view = camera.object();
    const glm::vec3 ahead = view.position() + view.forward() * 80.0f;
    const glm::vec2 screen(1280.0f, 720.0f);
    const glm::vec3 before = *camera.worldToScreenPoint(ahead, screen);
    mission.drag(drag);
    mission.frames(1);
    const glm::vec3 after = *camera.worldToScreenPoint(ahead, screen);
    return glm::distance(glm::vec2(after), glm::vec2(before)) / glm::length(drag);
}

TEST(Aim, ADragMovesTheSceneAsFarOnTheScreenAtEveryZoom) {
    struct Case {
        float zoom;  // the slider: 30 is the unscoped 57-degree view, else the field of view
        float fieldOfView;
    };
    const Case cases[] = {{30.0f, 57.0f}, {28.0f, 28.0f}, {5.0f, 5.0f}};
    for (glm::vec2 drag : {glm::vec2(40.0f, 0.0f), glm::vec2(0.0f, -30.0f)}) {
        std::vector<float> moved;
        for (const Case& c : cases) {
            MissionWorld mission;
            // The unscoped view at the scope's fixed sensitivity, so that only the zoom differs.
            mission.store().writeFloat(keys::kSensitivity, 0.75f);
            mission.play(4);
            moved.push_back(screenPixelsPerDragPixel(mission, c.zoom, drag));
            EXPECT_FLOAT_EQ(mission.player().Camera->fieldOfView, c.fieldOfView);
        }
        // A pixel dragged turns 0.1 x 0.75 degrees at 57, which a 720-pixel screen shows as
        // 0.87 pixels; without the narrowing it would be 12 times that at 5 degrees.
        EXPECT_NEAR(moved[0], 0.87f, 0.02f) << drag.x << "," << drag.y;
        for (std::size_t i = 1; i < moved.size(); ++i)
            EXPECT_NEAR(moved[i] / moved[0], 1.0f, 0.03f) << cases[i].fieldOfView << " degrees";
    }
}

}  // namespace
}  // namespace longshot::testing
