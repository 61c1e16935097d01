// The bullet's flight: its time-scale timeline from launch to the player's view coming back at
// exactly 1, the kill and the reload, the impact view close to the one hit, and a wall hit that
// harms nobody.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "mission/action_bullet.h"
#include "mission_world.h"

namespace longshot::testing {
namespace {

struct Flight {
    double lowestTimeScale = 1.0;  // the launch freezes the world to 0.0005
    bool reachedCruise = false;    // the ramp reached 0.5
    bool closedIn = false;         // 0.05 within 5 units
    bool impactView = false;
    bool playerViewHidden = false;  // the player's camera and interface were hidden in flight
    glm::vec3 impactCamera{0.0f};   // where the impact camera stood
};

// Fires at what the crosshair rests on and follows the bullet, frame by frame, until it is gone.
Flight fireAndFollow(MissionWorld& mission) {
    mission.fire();
    Flight flight;
    for (int frame = 0; frame < 100 && mission.countNamed("BulletRig") == 0; ++frame)
        mission.frames(1);
    EXPECT_EQ(mission.countNamed("BulletRig"), 1u);
    for (int frame = 0; frame < 20000 && mission.countNamed("BulletRig") == 1; ++frame) {
        if (Object& camera = mission.object("BulletRig/ImpactCamera"); camera.shown()) {
            flight.impactView = true;
            flight.impactCamera = camera.position();
        }
        mission.frames(1);
        const double scale = mission.world().timeScale();
        flight.lowestTimeScale = std::min(flight.lowestTimeScale, scale);
        if (scale == 0.5) flight.reachedCruise = true;
        if (scale == 0.05) flight.closedIn = true;
        if (!mission.shown("Canvas") && !mission.shown("Player/View"))
            flight.playerViewHidden = true;
    }
    return flight;
}

TEST(Bullet, FlightFreezesTimeKillsAndEndsAtTimeScaleOne) {
    MissionWorld mission;
    mission.play(1);
    mission.frames(2);
    const Flight flight = fireAndFollow(mission);
    EXPECT_DOUBLE_EQ(flight.lowestTimeScale, 0.0005);
    EXPECT_TRUE(flight.playerViewHidden);
    EXPECT_TRUE(flight.reachedCruise);
    EXPECT_TRUE(flight.closedIn);
    EXPECT_TRUE(flight.impactView);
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

TEST(Bullet, AWallInTheWayEndsTheFlightAndHarmsNobody) {
    MissionWorld mission;
    mission.play(2);
    mission.frames(2);
    ASSERT_EQ(Player_Controller::detected, 1);
    const Flight flight = fireAndFollow(mission);
    EXPECT_TRUE(flight.impactView);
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

TEST(Bullet, AFlightWhoseAimIsHiddenOrDestroyedOrLostEndsAsAnImpactOnNothing) {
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
        const Flight flight = fireThenLoseTheAim(mission, [&] { loseTheAim(mission); });
        EXPECT_EQ(mission.countNamed("BulletRig"), 0u) << what;
        EXPECT_FALSE(flight.impactView) << what;
        EXPECT_EQ(mission.world().timeScale(), 1.0) << what;
        EXPECT_TRUE(mission.shown("Canvas")) << what;
        EXPECT_TRUE(mission.shown("Player/View")) << what;
        EXPECT_EQ(Action_Bullet::hitGameObject.get(), nullptr) << what;
    }
}

}  // namespace
}  // namespace longshot::testing
