// What a shot does: instant kills while two or more targets live, the bullet for the last, both
// told as one hit, the headshot's banner and bonus, and a protected person's death failing the
// mission.
#include <gtest/gtest.h>

#include <vector>

#include "characters/do_not_kill_cafcs.h"
#include "mission/action_bullet.h"
#include "mission_fixture.h"
#include "platform/ui/label.h"

namespace longshot::testing {
namespace {

constexpr const char* kRifleman1 = "Levels/Mission3/Rifleman1";
constexpr const char* kRifleman2 = "Levels/Mission3/Rifleman2";
constexpr const char* kRifleman3 = "Levels/Mission3/Rifleman3";

TEST(ShotResolution, KillsAtOnceWhileTwoOrMoreLiveAndLaunchesTheBulletForTheLast) {
    MissionWorld mission;
    mission.play(3);
    EXPECT_EQ(Raycasting::numberOfTargets, 3);

    // Rifleman 1 stands low: the crosshair rests on his head.
    mission.fire();
    mission.gameSeconds(0.25);
    EXPECT_TRUE(mission.character(kRifleman1).dead);
    mission.frames(1);
    EXPECT_FALSE(mission.shown(kRifleman1));
    EXPECT_EQ(Raycasting::numberOfTargets, 2);
    EXPECT_EQ(mission.countNamed("BulletRig"), 0u);
    EXPECT_EQ(mission.countNamed("Ragdoll"), 1u);
    // The headshot banner for 2 s, saying what the mission pays for it, and the mission now
    // pays the bonus.
    EXPECT_TRUE(mission.shown("Canvas/HeadShot"));
    EXPECT_EQ(mission.object("Canvas/HeadShot/Bonus").get<Label>()->text, "+100 CASH  +10 GOLD");
    EXPECT_TRUE(mission.general().bonus);
    mission.gameSeconds(2.1);
    EXPECT_FALSE(mission.shown("Canvas/HeadShot"));

    mission.turn(10.0f, 0.0f);
    mission.fire();
    mission.gameSeconds(0.25);
    EXPECT_TRUE(mission.character(kRifleman2).dead);
    mission.frames(1);
    EXPECT_EQ(Raycasting::numberOfTargets, 1);
    EXPECT_EQ(mission.countNamed("BulletRig"), 0u);

    // The last one: the crosshair reports him, and the shot flies as the bullet.
    mission.turn(-20.0f, 0.0f);
    mission.gameSeconds(2.0);
    mission.frames(2);
    EXPECT_EQ(Player_Controller::detected, 1);
    mission.fire();
    mission.gameSeconds(0.25);
    EXPECT_FALSE(mission.character(kRifleman3).dead);
    EXPECT_EQ(mission.countNamed("BulletRig"), 1u);
}

// Both shots land through the same hit: the instant kill outright, the bullet with the equipped
// rifle's damage; each death is told once and counts one target less.
TEST(ShotResolution, EveryShotOnATargetIsToldAsOneHit) {
    MissionWorld mission;
    mission.play(3);
    std::vector<CharacterHit> hits;
    int down = 0;
    Trackable listening;
    missionEventsOf(mission.scene()).listen(listening, [&](const MissionEvent& event) {
        if (const auto* hit = std::get_if<CharacterHit>(&event)) hits.push_back(*hit);
        if (std::holds_alternative<TargetDown>(event)) ++down;
    });
    mission.fire();
    mission.gameSeconds(0.25);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].character, &mission.object(kRifleman1));
    EXPECT_TRUE(hits[0].outright);
    EXPECT_TRUE(hits[0].headshot);
    EXPECT_EQ(hits[0].part->tag, "head");
    mission.frames(1);
    EXPECT_EQ(down, 1);

    mission.turn(10.0f, 0.0f);
    mission.fire();
    mission.gameSeconds(0.25);
    mission.frames(1);
    mission.turn(-20.0f, 0.0f);
    mission.gameSeconds(2.0);
    mission.frames(2);
    mission.fire();
    for (int frame = 0; frame < 3000 && hits.size() < 3; ++frame) mission.frames(1);
    ASSERT_EQ(hits.size(), 3u) << "the bullet reached the last one";
    EXPECT_EQ(hits[2].character, &mission.object(kRifleman3));
    EXPECT_FALSE(hits[2].outright);
    EXPECT_FLOAT_EQ(hits[2].damage, 100.0f);
    EXPECT_EQ(hits[2].headshot, hits[2].part->tag == "head");
    mission.frames(2);
    EXPECT_EQ(down, 3);
    EXPECT_EQ(Raycasting::numberOfTargets, 0);
}

TEST(ShotResolution, TheSingleTargetOfAMissionAlwaysGetsTheBullet) {
    MissionWorld mission;
    mission.play(1);
    EXPECT_EQ(Raycasting::numberOfTargets, 0);
    mission.frames(2);
    EXPECT_EQ(Player_Controller::detected, 1);
    mission.fire();
    // The world freezes at the launch: count frames, not game time.
    for (int frame = 0; frame < 30 && mission.countNamed("BulletRig") == 0; ++frame)
        mission.frames(1);
    ASSERT_EQ(mission.countNamed("BulletRig"), 1u);
    Object& bullet = *mission.object("BulletRig").find("Bullet");
    const glm::vec3 spawnPoint = mission.object("Player/BulletPoint").position();
    // Spawned 0.4 below the spawn point, aimed at the hit point on the target's body.
    EXPECT_NEAR(bullet.position().y, spawnPoint.y - 0.4f, 1e-3);
    EXPECT_NEAR(Raycasting::target.z, 29.85f, 1e-2);
    mission.frames(1);
    Object& marker = *mission.scene().findWithTag("target");
    EXPECT_NEAR(marker.position().z, Raycasting::target.z, 1e-3);
    EXPECT_EQ(marker.parent(), &mission.object("Levels/Mission1/Target"));
}

TEST(ShotResolution, ShootingAProtectedPersonFailsTheMission) {
    MissionWorld mission;
    mission.play(5);
    mission.fire();
    mission.gameSeconds(0.25);
    mission.frames(1);
    EXPECT_TRUE(General::fail);
    EXPECT_EQ(mission.scene().find("Levels/Mission5/Cafc"), nullptr);
    EXPECT_EQ(mission.countNamed("Ragdoll"), 1u);
    EXPECT_EQ(mission.countNamed("BulletRig"), 0u);
    mission.gameSeconds(3.1);
    EXPECT_TRUE(mission.shown("Canvas/FailedPanel"));
    EXPECT_EQ(mission.world().timeScale(), 0.0);
}

// The crosshair tells by its colour and by its shape: brackets close round it on a target.
TEST(ShotResolution, TheCrosshairTurnsAndIsBracketedWhileTheAimRestsOnAnyTargetAndAMissRaisesDust) {
    MissionWorld mission;
    mission.play(3);  // three targets: `detected` stays 0, the crosshair still tells
    mission.frames(2);
    const Image& cross = *mission.scene().find("Canvas/Crosshair")->get<Image>();
    EXPECT_EQ(Player_Controller::detected, 0);
    EXPECT_EQ(cross.color, mission.general().crosshairOnTargetColor);
    EXPECT_TRUE(mission.shown("Canvas/Crosshair/Lock"));
    mission.turn(0.0f, 40.0f);  // up into the sky
    mission.frames(2);
    EXPECT_EQ(cross.color, mission.general().crosshairColor);
    EXPECT_FALSE(mission.shown("Canvas/Crosshair/Lock"));
    mission.turn(0.0f, -40.0f);  // back onto him
    mission.frames(2);
    EXPECT_TRUE(mission.shown("Canvas/Crosshair/Lock"));

    mission.fire();  // into the sky: nothing to raise dust from
    mission.gameSeconds(0.25);
    EXPECT_EQ(mission.countNamed("Dust"), 0u);

    MissionWorld wall;
    wall.play(2);
    wall.turn(0.0f, -10.0f);  // down onto the low wall before the target
    wall.frames(2);
    wall.fire();
    wall.gameSeconds(0.25);
    EXPECT_EQ(wall.countNamed("Dust"), 1u);
    EXPECT_FALSE(wall.character("Levels/Mission2/Target").dead);
}

TEST(ShotResolution, RestingOnAWallKeepsWhatTheCrosshairLastReported) {
    MissionWorld mission;
    mission.play(2);  // target straight ahead, a low wall in front of him
    mission.frames(2);
    EXPECT_EQ(Player_Controller::detected, 1);
    mission.turn(0.0f, -10.0f);  // down onto the wall
    mission.frames(2);
    EXPECT_EQ(Player_Controller::detected, 1);
    mission.turn(0.0f, 40.0f);  // up into the sky
    mission.frames(2);
    EXPECT_EQ(Player_Controller::detected, 0);
}

}  // namespace
}  // namespace longshot::testing
