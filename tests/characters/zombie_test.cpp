// Zombies: they shamble over the walkable ground towards the person they are after, follow him
// when he moves, make for the player once he has gone, kill him or lose the level when they
// reach what they make for, linger until the shooting starts, and stop when shot.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "character_fixture.h"
#include "characters/do_not_kill_cafcs.h"
#include "characters/zombie.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/navigation/navigation_world.h"

namespace longshot::testing {
namespace {

constexpr float kShamble = 1.0f;  // units a second

// A 60 x 60 ground with its top at height 0, the firing position at its south end, and a man
// standing 10 units north of a zombie.
class ZombieTest : public ::testing::Test {
protected:
    ZombieTest() : w(1) {
        w.world.addSystem(navigation);
        auto& ground = w.world.scene().createObject("Ground").add<NavSurface>();
        ground.size = {60.0f, 1.0f, 60.0f};
        ground.center = {0.0f, -0.5f, 0.0f};
        EXPECT_TRUE(navigation.rebuild(w.world.scene()));

        firingPosition = &w.point("FiringPosition", {0.0f, 0.0f, -25.0f});
        Object& man = w.point("Man", {0.0f, 0.0f, 10.0f});
        person = &man.add<DoNotKillCafcs>();
        Object& body = w.world.scene().createObject("Zombie");
        body.add<CharacterGenericHandler>().characterClass = 0;
        body.add<NavAgent>().speed = kShamble;
        zombie = &body.add<Zombie>();
        zombie->goal = &man;
        zombie->firingPosition = firingPosition;
    }

    glm::vec3 at() const { return zombie->object().position(); }
    CharacterGenericHandler& handler() { return *zombie->object().get<CharacterGenericHandler>(); }

    NavigationWorld navigation;
    CharacterWorld w;
    Object* firingPosition = nullptr;
    DoNotKillCafcs* person = nullptr;
    Zombie* zombie = nullptr;
};

TEST_F(ZombieTest, ShamblesToThePersonItIsAfterAndKillsHim) {
    w.seconds(5.0);
    EXPECT_NEAR(at().z, 5.0f, 0.3f) << "five units in five seconds, straight at him";
    EXPECT_FALSE(zombie->reached);
    EXPECT_FALSE(w.told.failed);
    const glm::vec3 manAt = person->object().position();
    w.seconds(4.0);
    EXPECT_TRUE(zombie->reached);
    EXPECT_NEAR(glm::distance(at(), manAt), zombie->reach, 0.1f);
    EXPECT_EQ(w.told.protectedPersonsKilled, 1) << "the man's own step lays him down";
    const glm::vec3 stoodAt = at();
    w.seconds(2.0);
    EXPECT_EQ(at(), stoodAt) << "it stays over him";
}

TEST_F(ZombieTest, FollowsAManOnTheMove) {
    w.seconds(2.0);
    person->object().setPosition({12.0f, 0.0f, 2.0f});
    w.seconds(8.0);
    EXPECT_GT(at().x, 6.0f) << "it turned after him";
    EXPECT_LT(glm::distance(at(), person->object().position()), 5.0f);
    w.seconds(6.0);
    EXPECT_TRUE(zombie->reached);
    EXPECT_EQ(w.told.protectedPersonsKilled, 1);
}

TEST_F(ZombieTest, OnceHisManHasGoneItComesForThePlayerAndReachingHimLosesTheLevel) {
    w.seconds(2.0);
    person->object().setShown(false);  // he reached safety
    EXPECT_EQ(zombie->heading(), firingPosition);
    w.seconds(20.0);
    EXPECT_FALSE(w.told.failed) << "27 units take it longer";
    w.seconds(8.0);
    EXPECT_TRUE(zombie->reached);
    EXPECT_TRUE(w.told.failed);
    EXPECT_EQ(w.told.failReason, fail_reason::kTheyReachedYou);
    EXPECT_EQ(w.told.protectedPersonsKilled, 0);
}

TEST_F(ZombieTest, ALingeringZombieWaitsForTheShooting) {
    zombie->awake = false;
    const glm::vec3 start = at();
    w.seconds(10.0);
    EXPECT_EQ(at(), start);
    PlayerControllerFields::chaosNow = true;
    w.seconds(2.0);
    EXPECT_TRUE(zombie->awake);
    EXPECT_GT(glm::distance(at(), start), 1.5f);
}

TEST_F(ZombieTest, AShotZombieGoesNoFurther) {
    w.seconds(2.0);
    handler().dead = true;
    w.frames(2);
    EXPECT_FALSE(zombie->object().shown());
    EXPECT_EQ(w.told.targetsDown, 1);
    const glm::vec3 fellAt = at();
    w.seconds(10.0);
    EXPECT_EQ(at(), fellAt);
    EXPECT_FALSE(zombie->reached);
    EXPECT_EQ(w.told.protectedPersonsKilled, 0);
}

TEST_F(ZombieTest, AManOffTheWalkableGroundIsReachedFromItsEdge) {
    // He sits just beyond the ground's east edge; the way ends on the edge beside him.
    person->object().setPosition({31.0f, 0.0f, 0.0f});
    zombie->reach = 1.8f;
    w.seconds(40.0);
    EXPECT_TRUE(zombie->reached);
    EXPECT_EQ(w.told.protectedPersonsKilled, 1);
}

TEST_F(ZombieTest, WithNothingToMakeForItStandsWhereItIs) {
    zombie->goal = Ref<Object>();
    zombie->firingPosition = Ref<Object>();
    const glm::vec3 start = at();
    w.seconds(5.0);
    EXPECT_EQ(at(), start);
    EXPECT_FALSE(w.told.failed);
}

}  // namespace
}  // namespace longshot::testing
