// The bullet's flight: its time-scale timeline from launch to the player's view coming back at
// exactly 1, the kill and the reload, the impact view close to the one hit, and a wall hit that
// harms nobody; each in frames of a fixed real length, and in the evenly paced frames of a run
// nobody watches, which must not change any of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "mission/action_bullet.h"
#include "mission/impact_view.h"
#include "mission_fixture.h"

namespace longshot::testing {
namespace {

struct Flight {
    double lowestTimeScale = 1.0;  // the launch freezes the world to 0.0005
    bool reachedCruise = false;    // the ramp reached 0.5
    bool closedIn = false;         // 0.05 within 5 units
    bool impactView = false;
    bool playerViewHidden = false;  // the player's camera and interface were hidden in flight
    glm::vec3 impactCamera{0.0f};   // where the impact camera stood
    double flightSeconds = 0.0;     // game time from the launch to the contact
    double impactSeconds = 0.0;     // game time the impact view was shown
    int mostFixedSteps = 0;         // in one frame
    bool sankIn = false;  // the bullet or the camera behind it was inside a collider in flight
};

// Fires at what the crosshair rests on and follows the bullet, frame by frame, until it is gone.
Flight fireAndFollow(MissionWorld& mission) {
    mission.fire();
    Flight flight;
    for (int frame = 0; frame < 100 && mission.countNamed("BulletRig") == 0; ++frame)
        mission.frames(1);
    EXPECT_EQ(mission.countNamed("BulletRig"), 1u);
    const FrameClock& clock = mission.world().clock();
    for (int frame = 0; frame < 20000 && mission.countNamed("BulletRig") == 1; ++frame) {
        Object& impactCamera = mission.object("BulletRig/ImpactCamera");
        const bool impactBefore = impactCamera.shown();
        if (impactBefore) {
            flight.impactView = true;
            flight.impactCamera = impactCamera.position();
        }
        const double before = clock.gameTime;
        mission.frames(1);
        (impactBefore ? flight.impactSeconds : flight.flightSeconds) += clock.gameTime - before;
        const int steps = static_cast<int>(std::floor((clock.gameTime - before) / 0.02 + 1.0));
        flight.mostFixedSteps = std::max(flight.mostFixedSteps, steps);
        const double scale = mission.world().timeScale();
        flight.lowestTimeScale = std::min(flight.lowestTimeScale, scale);
        if (scale == 0.5) flight.reachedCruise = true;
        if (scale == 0.05) flight.closedIn = true;
        if (!mission.shown("Canvas") && !mission.shown("Player/View"))
            flight.playerViewHidden = true;
        if (mission.countNamed("BulletRig") == 1 && !impactCamera.shown()) {
            const Scene& scene = mission.world().scene();
            for (const char* path : {"BulletRig/Bullet", "BulletRig/Bullet/FlightCamera"})
                if (isInsideCollider(scene, mission.object(path).position(), 0.0f))
                    flight.sankIn = true;
        }
    }
    return flight;
}

class Bullet : public ::testing::TestWithParam<bool> {
protected:
    Bullet() { mission.evenPace = GetParam(); }
    MissionWorld mission;
};

TEST_P(Bullet, FlightFreezesTimeKillsAndEndsAtTimeScaleOne) {
    mission.play(1);
    mission.frames(2);
    const Flight flight = fireAndFollow(mission);
    EXPECT_DOUBLE_EQ(flight.lowestTimeScale, 0.0005);
    EXPECT_TRUE(flight.playerViewHidden);
    EXPECT_TRUE(flight.reachedCruise);
    EXPECT_TRUE(flight.closedIn);
    EXPECT_TRUE(flight.impactView);
    EXPECT_FALSE(flight.sankIn);
    // The same game time either way: 1.5 s of impact view, and never more fixed steps in a
    // frame than a frame at normal speed has.
    EXPECT_NEAR(flight.impactSeconds, 1.5, MissionWorld::kFrame);
    EXPECT_LE(flight.mostFixedSteps, 2);
    EXPECT_EQ(mission.countNamed("BulletRig"), 0u);
    EXPECT_EQ(mission.world().timeScale(), 1.0);
    EXPECT_TRUE(mission.shown("Canvas"));
    EXPECT_TRUE(mission.shown("Player/View"));
    EXPECT_TRUE(mission.shown("Canvas/Overlays/NoScopePanel"));

    EXPECT_TRUE(mission.character("Levels/Mission1/Target").dead);
    // The impact view stood close to him, where nothing stood between it and his body.
    const glm::vec3 victim = mission.object("Levels/Mission1/Target/Body").position();
    EXPECT_LT(glm::distance(flight.impactCamera, victim), 7.0f);
    EXPECT_GT(glm::distance(flight.impactCamera, victim), 2.0f);
    EXPECT_EQ(Action_Bullet::hitGameObject.get(), &mission.object("Levels/Mission1/Target/Body"));
    // A body shot is no headshot; the completion check has won the mission.
    EXPECT_FALSE(mission.general().bonus);
    EXPECT_TRUE(General::complete);
}

TEST_P(Bullet, AWallInTheWayEndsTheFlightAndHarmsNobody) {
    mission.play(2);
    mission.frames(2);
    ASSERT_EQ(Player_Controller::detected, 1);
    const Flight flight = fireAndFollow(mission);
    EXPECT_TRUE(flight.impactView);
    EXPECT_FALSE(flight.sankIn);
    EXPECT_EQ(Action_Bullet::hitGameObject.get(), &mission.object("Levels/Mission2/Wall"));
    EXPECT_FALSE(mission.character("Levels/Mission2/Target").dead);
    EXPECT_FLOAT_EQ(mission.character("Levels/Mission2/Target").health, 100.0f);
    EXPECT_EQ(mission.world().timeScale(), 1.0);
    EXPECT_EQ(mission.countNamed("Impact"), 1u);
    EXPECT_EQ(mission.countNamed("Blood"), 2u);
    // The rifle still reloads after the contact and comes back ready.
    mission.gameSeconds(2.0);
    EXPECT_TRUE(mission.player().ready);
    EXPECT_FALSE(General::complete);
}

// Fires at mission 1's target, lets the bullet get under way, then takes its aim away.
Flight fireThenLoseTheAim(MissionWorld& mission, const std::function<void()>& loseTheAim) {
    mission.play(1);
    mission.frames(2);
    mission.fire();
    for (int frame = 0; frame < 100 && mission.countNamed("BulletRig") == 0; ++frame)
        mission.frames(1);
    mission.frames(30);
    EXPECT_EQ(mission.countNamed("BulletRig"), 1u) << "still in flight";
    loseTheAim();
    Flight flight;
    for (int frame = 0; frame < 20000 && mission.countNamed("BulletRig") == 1; ++frame) {
        if (Object& camera = mission.object("BulletRig/ImpactCamera"); camera.shown()) {
            flight.impactView = true;
            flight.impactCamera = camera.position();
        }
        mission.frames(1);
    }
    return flight;
}

TEST_P(Bullet, AFlightWhoseAimIsHiddenOrDestroyedOrLostEndsAsAnImpactOnNothing) {
    const std::pair<const char*, std::function<void(MissionWorld&)>> cases[] = {
        {"hidden", [](MissionWorld& m) { m.object("Levels/Mission1/Target").setShown(false); }},
        {"destroyed",
         [](MissionWorld& m) { m.world().scene().destroy(m.object("Levels/Mission1/Target")); }},
        // The marker taken far up into the sky: the bullet follows it until its flight runs out.
        {"out of reach",
         [](MissionWorld& m) {
             Object* marker = m.world().scene().findWithTag("target");
             ASSERT_NE(marker, nullptr);
             marker->setParent(nullptr);
             marker->setPosition({0.0f, 100000.0f, 0.0f});
         }},
    };
    for (const auto& [what, loseTheAim] : cases) {
        MissionWorld mission;
        mission.evenPace = GetParam();
        const Flight flight = fireThenLoseTheAim(mission, [&] { loseTheAim(mission); });
        EXPECT_EQ(mission.countNamed("BulletRig"), 0u) << what;
        EXPECT_FALSE(flight.impactView) << what;
        EXPECT_EQ(mission.world().timeScale(), 1.0) << what;
        EXPECT_TRUE(mission.shown("Canvas")) << what;
        EXPECT_TRUE(mission.shown("Player/View")) << what;
        EXPECT_EQ(Action_Bullet::hitGameObject.get(), nullptr) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, Bullet, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "EvenlyPaced" : "Fixed"; });

// The flight lasts as much game time in the longer frames as in the fixed ones.
TEST(BulletPace, EvenlyPacedFramesKeepTheFlightsGameTime) {
    double flightSeconds[2];
    for (bool evenPace : {false, true}) {
        MissionWorld mission;
        mission.evenPace = evenPace;
        mission.play(1);
        mission.frames(2);
        flightSeconds[evenPace] = fireAndFollow(mission).flightSeconds;
    }
    EXPECT_GT(flightSeconds[0], 0.2);
    EXPECT_NEAR(flightSeconds[1], flightSeconds[0], 0.05 * flightSeconds[0]);
}

}  // namespace
}  // namespace longshot::testing
