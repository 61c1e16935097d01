// Target persons: each mission's destination rule and its distance, the chaos reactions, and
// one death per person however often he is killed.
#include <gtest/gtest.h>

#include <vector>

#include "character_fixture.h"
#include "characters/ai_way_points.h"

namespace longshot::testing {
namespace {

struct DestinationCase {
    int mission;
    float reach;     // the rule acts at this distance or closer
    bool fails;      // reaching it fails the mission
    bool opensFire;  // reaching it makes the person shoot
};

TEST(DestinationRule, EachMissionActsAtItsOwnDistance) {
    const std::vector<DestinationCase> cases = {
        {1, 1, true, false},   {2, 1, true, false},   {5, 1, true, false},  {7, 1, true, false},
        {9, 1, true, false},   {3, 1, false, true},   {8, 1, false, true},  {10, 1, false, true},
        {13, 1, false, true},  {6, 3, true, false},   {14, 2, true, false}, {15, 2, true, false},
        {12, 0, false, false}, {16, 0, false, false}, {21, 0, false, false}};
    for (const DestinationCase& c : cases) {
        for (float distance : {c.reach + 0.05f, c.reach, 0.5f}) {
            CharacterWorld w(c.mission);
            Object& goal = w.point("Goal", {0, 0, distance});
            CharacterGenericHandler& man = w.person("Man", {0, 0, 0}, 2, "idle");
            man.destination = &goal;
            w.frames(2);
            const bool reached = distance <= c.reach;
            EXPECT_EQ(w.told.failed, c.fails && reached)
                << "mission " << c.mission << " at " << distance;
            if (w.told.failed) {
                EXPECT_EQ(w.told.failReason, "TARGET ESCAPED") << "mission " << c.mission;
            }
            EXPECT_EQ(man.releventState == "shoot", c.opensFire && reached)
                << "mission " << c.mission << " at " << distance;
            EXPECT_FLOAT_EQ(man.distance, distance);
        }
    }
}

TEST(DestinationRule, APersonWithoutDestinationNeverFailsTheMission) {
    CharacterWorld w(1);
    w.person("Man", {0, 0, 0}, 1, "walking");
    w.frames(10);
    EXPECT_FALSE(w.told.failed);
}

TEST(Chaos, UnarmedMenRunAndRiflemenShootOrRunByTheirType) {
    CharacterWorld w(15);
    Object& goal = w.point("Goal", {0, 0, 50});
    CharacterGenericHandler& unarmed = w.person("Unarmed", {0, 0, 0}, 1, "talking");
    CharacterGenericHandler& runner = w.person("Runner", {5, 0, 0}, 2, "idle");
    runner.destination = &goal;
    runner.soldierType = "runner";
    CharacterGenericHandler& stopper = w.person("Stopper", {10, 0, 0}, 2, "idle");
    stopper.destination = &goal;
    stopper.soldierType = "stopper";
    CharacterGenericHandler& guard = w.person("Guard", {15, 0, 0}, 2, "idle");
    guard.soldierType = "runner";  // no destination: he opens fire whatever his type
    w.frames(2);
    PlayerControllerFields::chaosNow = true;
    w.frames(2);
    EXPECT_EQ(unarmed.releventState, "running");
    EXPECT_EQ(runner.releventState, "running");
    EXPECT_EQ(stopper.releventState, "shoot");
    EXPECT_EQ(guard.releventState, "shoot");
    // Mission 15 runs the unarmed at 3, everybody else runs at 2.
    EXPECT_FLOAT_EQ(unarmed.thisMover->speed, 3.0f);
    EXPECT_TRUE(unarmed.thisMover->enabled());
    EXPECT_FLOAT_EQ(runner.thisMover->speed, 2.0f);
    EXPECT_FALSE(stopper.thisMover->enabled());
}

TEST(Death, ReplacesThePersonOnceAndTellsOneTargetDown) {
    CharacterWorld w(3);
    CharacterGenericHandler& man = w.person("Man", {0, 0, 0}, 1, "idle");
    w.frames(1);
    man.health = 0.0f;
    w.frames(1);
    EXPECT_TRUE(man.dead);
    EXPECT_TRUE(man.object().shown());
    w.frames(1);
    EXPECT_FALSE(man.object().shown());
    EXPECT_EQ(man.releventState, "");
    EXPECT_EQ(w.told.targetsDown, 1);
    man.dead = true;  // killed again: nothing more happens
    w.frames(3);
    EXPECT_EQ(w.told.targetsDown, 1);
}

TEST(PathMover, WalksTheClosedCurveAtItsSpeedFacingTheWay) {
    CharacterWorld w(12);
    Object& path = w.world.scene().createObject("Path");
    path.add<AIWayPoints>().waypoints = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    CharacterGenericHandler& man = w.person("Man", {0, 0, 0}, 1, "walking");
    man.object().get<BezierMover>()->waypointscontainer = &path;
    w.frames(1);
    const glm::vec3 start = man.object().position();
    w.frames(60);
    const glm::vec3 after = man.object().position();
    // About one unit a second along the curve, turned the way he walks.
    EXPECT_NEAR(glm::distance(start, after), 1.0f, 0.05f);
    EXPECT_GT(glm::dot(man.object().forward(), glm::normalize(after - start)), 0.9f);
    EXPECT_EQ(BezierMover::CubicBezier({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 2.0f),
              glm::vec3(3, 0, 0));
}

// Lap after lap the mover's position value stays within one lap and the walk goes on smoothly
// over the wrap; a value from far beyond the loop (a long walk or a scene file) walks on from
// the same point of the path instead of stalling the frame.
TEST(PathMover, KeepsItsPositionValueWithinOneLap) {
    CharacterWorld w(12);
    Object& path = w.world.scene().createObject("Path");
    path.add<AIWayPoints>().waypoints = {{0, 0, 0}, {2, 0, 0}, {1, 0, 2}};
    CharacterGenericHandler& man = w.person("Man", {0, 0, 0}, 1, "");  // no state sets the speed
    BezierMover& mover = *man.object().get<BezierMover>();
    mover.waypointscontainer = &path;
    mover.setEnabled(true);
    mover.speed = 6.0f;  // a lap in about a second
    w.frames(1);
    bool wrappedRound = false;
    for (int frame = 0; frame < 600; ++frame) {
        const glm::vec3 before = man.object().position();
        const float timeBefore = mover.time;
        w.frames(1);
        ASSERT_GE(mover.time, 0.0f) << "frame " << frame;
        ASSERT_LT(mover.time, 3.0f) << "frame " << frame;
        wrappedRound = wrappedRound || mover.time < timeBefore;
        ASSERT_NEAR(glm::distance(before, man.object().position()), 6.0f * CharacterWorld::kFrame,
                    0.02f)
            << "frame " << frame;
    }
    EXPECT_TRUE(wrappedRound);

    mover.time = 3000.0f + 1.5f;
    const glm::vec3 sameSpot = mover.Plot(1.5f);
    man.object().setPosition(sameSpot);
    w.frames(1);
    EXPECT_GE(mover.time, 1.5f);
    EXPECT_LT(mover.time, 2.0f);
    EXPECT_NEAR(glm::distance(sameSpot, man.object().position()), 6.0f * CharacterWorld::kFrame,
                0.02f);
}

}  // namespace
}  // namespace longshot::testing
