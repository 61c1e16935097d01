// Wanderers: a new whole-second interval each time one is shown, a new destination on the first
// frame and then every interval, and random walkable points only where there is ground.
#include <gtest/gtest.h>

#include <set>

#include "character_fixture.h"
#include "characters/characters_ai.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/navigation/navigation_world.h"

namespace longshot::testing {
namespace {

// A 40 x 40 ground with its top at height 0, centred on the origin, and one wanderer on it.
class WandererTest : public ::testing::Test {
protected:
    WandererTest() : w(12) {
        setRandomSeed(7);
        w.world.addSystem(navigation);
        auto& ground = w.world.scene().createObject("Ground").add<NavSurface>();
        ground.size = {40.0f, 1.0f, 40.0f};
        ground.center = {0.0f, -0.5f, 0.0f};
        EXPECT_TRUE(navigation.rebuild(w.world.scene()));

        Object& person = w.world.scene().createObject("Wanderer");
        person.add<NavAgent>().speed = 1.0f;
        wanderer = &person.add<Characters_AI>();
        wanderer->wanderRadius = 5.0f;
    }

    glm::vec3 destination() const { return wanderer->agent->destination(); }

    NavigationWorld navigation;
    CharacterWorld w;
    Characters_AI* wanderer = nullptr;
};

TEST_F(WandererTest, PicksADestinationAtOnceAndThenEveryIntervalWhereverHeIs) {
    EXPECT_EQ(wanderer->agent.get(), wanderer->object().get<NavAgent>());
    w.frames(1);
    const glm::vec3 first = destination();
    EXPECT_NE(first, wanderer->object().position());
    EXPECT_LE(glm::length(first), 2 * wanderer->wanderRadius);
    EXPECT_NEAR(first.y, 0.0f, 0.3f);
    EXPECT_FLOAT_EQ(wanderer->timer, 0.0f);

    // Not a moment before the interval is up, whether or not he has arrived.
    w.seconds(wanderer->wanderTimer - 0.1);
    EXPECT_EQ(destination(), first);
    w.seconds(0.2);
    EXPECT_NE(destination(), first);
}

TEST_F(WandererTest, ReShownHeDrawsANewWholeIntervalAndANewDestination) {
    std::set<float> intervals;
    for (int showing = 0; showing < 40; ++showing) {
        w.seconds(1.5);  // part way through his interval
        const glm::vec3 before = destination();
        wanderer->object().setShown(false);
        w.frames(1);
        wanderer->object().setShown(true);
        const float interval = wanderer->wanderTimer;
        EXPECT_GE(interval, 5.0f);
        EXPECT_LE(interval, 9.0f);
        EXPECT_EQ(interval, static_cast<float>(static_cast<int>(interval)));
        intervals.insert(interval);
        w.frames(1);
        EXPECT_NE(destination(), before) << "showing " << showing;
    }
    EXPECT_EQ(intervals, (std::set<float>{5, 6, 7, 8, 9}));
}

TEST_F(WandererTest, RandomWalkablePointsLieOnTheGroundNearTheOrigin) {
    const glm::vec3 origin{15.0f, 0.0f, 15.0f};  // near a corner: many draws fall off the ground
    for (int draw = 0; draw < 200; ++draw) {
        const std::optional<glm::vec3> point = wanderer->RandomNavSphere(origin, 4.0f, -1);
        ASSERT_TRUE(point);
        EXPECT_LE(glm::distance(*point, origin), 8.0f);
        EXPECT_LE(std::abs(point->x), 20.01f);
        EXPECT_LE(std::abs(point->z), 20.01f);
        EXPECT_NEAR(point->y, 0.0f, 0.3f);
    }
    // Far from any ground, or in no area at all, there is none.
    EXPECT_FALSE(wanderer->RandomNavSphere({100.0f, 0.0f, 100.0f}, 4.0f, -1));
    EXPECT_FALSE(wanderer->RandomNavSphere(origin, 4.0f, 0));
}

TEST_F(WandererTest, WithNoGroundNearHeKeepsHisDestination) {
    w.frames(1);
    const glm::vec3 first = destination();
    wanderer->wanderRadius = 0.5f;
    wanderer->object().setPosition({100.0f, 0.0f, 100.0f});  // far off the ground
    w.seconds(wanderer->wanderTimer + 0.5);
    EXPECT_EQ(destination(), first);
}

}  // namespace
}  // namespace longshot::testing
