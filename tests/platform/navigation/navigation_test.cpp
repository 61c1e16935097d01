// Walkable meshes from scene boxes, agents walking around obstacles, nearest walkable points.
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/world.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/collider.h"

namespace longshot {
namespace {

// A 20 x 20 ground with its top at y = 0 and a wall collider along z from -8 to 4 at x = 0, so the
// way from the west half to the east half leads round the wall's north end.
class NavigationTest : public ::testing::Test {
protected:
    NavigationTest() {
        world.addSystem(navigation);
        Object& ground = world.scene().createObject("Ground");
        auto& groundBox = ground.add<NavSurface>();
        groundBox.size = {20.0f, 1.0f, 20.0f};
        groundBox.center = {0.0f, -0.5f, 0.0f};

        Object& wall = world.scene().createObject("Wall");
        wall.setPosition({0.0f, 1.0f, -2.0f});
        // Colliders mark obstacles as well as NavSurface boxes do.
        auto& wallBox = wall.add<BoxCollider>();
        wallBox.navObstacle = true;
        wallBox.setSize({1.0f, 2.0f, 12.0f});
        EXPECT_TRUE(navigation.rebuild(world.scene()));
    }

    NavAgent& makeAgent(glm::vec3 at) {
        Object& person = world.scene().createObject("Person");
        person.setPosition(at);
        return person.add<NavAgent>();
    }

    NavigationWorld navigation;
    World world;
};

TEST_F(NavigationTest, AgentWalksRoundTheWallToItsDestination) {
    NavAgent& agent = makeAgent({-5.0f, 0.0f, 0.0f});
    agent.speed = 4.0f;
    ASSERT_TRUE(agent.setDestination({5.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_GT(agent.remainingDistance(), 13.0f);  // round the end at z = 4, not 10 straight

    for (int frame = 0; frame < 600 && agent.hasPath(); ++frame) {
        world.frame(1.0 / 60.0);
        const glm::vec3 at = agent.object().position();
        if (std::abs(at.x) < 0.5f) {
            EXPECT_GT(at.z, 4.0f) << "walked through the wall";
        }
    }
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LT(glm::distance(agent.object().position(), glm::vec3(5.0f, 0.0f, 0.0f)), 0.2f);
    EXPECT_NEAR(agent.remainingDistance(), 0.0f, 0.01f);
    // Facing the way it went: the last stretch heads south-east towards the goal.
    EXPECT_LT(agent.object().forward().z, 0.0f);
}

TEST_F(NavigationTest, StopsShortByTheStoppingDistanceAndHoldsWhenStoppedOrFrozen) {
    NavAgent& agent = makeAgent({-5.0f, 0.0f, 6.0f});
    agent.stoppingDistance = 2.0f;
    ASSERT_TRUE(agent.setDestination({-5.0f, 0.0f, -6.0f}));

    agent.isStopped = true;
    world.frame(0.1);
    EXPECT_FLOAT_EQ(agent.object().position().z, 6.0f);
    agent.isStopped = false;
    world.setTimeScale(0.0);
    world.frame(0.1);
    EXPECT_FLOAT_EQ(agent.object().position().z, 6.0f);
    world.setTimeScale(1.0);

    for (int frame = 0; frame < 600 && agent.hasPath(); ++frame) world.frame(1.0 / 60.0);
    EXPECT_NEAR(agent.object().position().z, -4.0f, 0.05f);
    EXPECT_NEAR(agent.remainingDistance(), 2.0f, 0.05f);
}

TEST_F(NavigationTest, AnOffMeshDestinationKeepsTheCurrentOne) {
    NavAgent& agent = makeAgent({-5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent.setDestination({-5.0f, 0.0f, 8.0f}));
    EXPECT_FALSE(agent.setDestination({0.0f, 0.0f, 60.0f}));
    EXPECT_EQ(agent.destination(), glm::vec3(-5.0f, 0.0f, 8.0f));
    EXPECT_TRUE(agent.hasPath());
}

TEST_F(NavigationTest, NearestWalkablePoint) {
    struct Case {
        const char* what;
        glm::vec3 point;
        float radius;
        std::optional<glm::vec3> expected;  // compared on x and z
    };
    // Paths keep the agent's radius (rounded up to whole cells) from the ground's edge.
    const float edge = 10.0f - navigation.settings().agentRadius;
    const Case cases[] = {
        {"on the ground", {3.0f, 0.0f, 3.0f}, 1.0f, glm::vec3(3.0f, 0.0f, 3.0f)},
        {"above the ground", {3.0f, 1.5f, 3.0f}, 2.0f, glm::vec3(3.0f, 0.0f, 3.0f)},
        {"beyond the north edge", {2.0f, 0.0f, 12.0f}, 3.0f, glm::vec3(2.0f, 0.0f, edge)},
        {"too far beyond the edge", {2.0f, 0.0f, 12.0f}, 1.5f, std::nullopt},
        {"far away", {0.0f, 0.0f, 50.0f}, 3.0f, std::nullopt},
        {"in a box corner but out of the sphere", {11.8f, 0.0f, 11.8f}, 2.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<glm::vec3> found = navigation.nearestWalkablePoint(c.point, c.radius);
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (!found) continue;
        EXPECT_NEAR(found->x, c.expected->x, 0.4f);
        EXPECT_NEAR(found->y, 0.0f, 0.2f);
        EXPECT_NEAR(found->z, c.expected->z, 0.4f);
    }
    // Inside the wall the nearest walkable point lies beside it, clear of it.
    const std::optional<glm::vec3> beside =
        navigation.nearestWalkablePoint({0.0f, 0.0f, 0.0f}, 2.0f);
    ASSERT_TRUE(beside.has_value());
    EXPECT_GE(std::abs(beside->x), 0.5f);
}

TEST_F(NavigationTest, RebuildingKeepsTheMeshOfTheSameGroundAndRemakesItWhenTheGroundChanges) {
    EXPECT_TRUE(navigation.rebuild(world.scene()));
    NavAgent& agent = makeAgent({-5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent.setDestination({5.0f, 0.0f, 0.0f}));
    EXPECT_GT(agent.remainingDistance(), 13.0f);  // still round the wall

    // A scene without ground in between, as a loading screen is, finds nothing meanwhile.
    Scene loading(world, "Loading", 1);
    EXPECT_FALSE(navigation.rebuild(loading));
    EXPECT_FALSE(navigation.hasMesh());
    EXPECT_FALSE(navigation.nearestWalkablePoint({0.0f, 0.0f, 0.0f}, 5.0f).has_value());
    EXPECT_TRUE(navigation.rebuild(world.scene()));
    EXPECT_TRUE(navigation.hasMesh());

    world.scene().find("Wall")->setPosition({50.0f, 1.0f, 0.0f});
    EXPECT_TRUE(navigation.rebuild(world.scene()));
    ASSERT_TRUE(agent.setDestination({5.0f, 0.0f, 0.0f}));
    EXPECT_LT(agent.remainingDistance(), 10.5f);  // straight across where the wall stood
}

TEST(NavigationWorldTest, BuildsTheMeshWhenASceneLoadsFromHiddenGroundToo) {
    NavigationWorld navigation;
    World world;
    world.addSystem(navigation);
    auto scene = std::make_unique<Scene>(world, "Street", 2);
    Object& ground = scene->createObject("Ground");
    ground.add<NavSurface>().size = {10.0f, 0.2f, 10.0f};
    ground.setShown(false);
    world.replaceScene(std::move(scene));
    EXPECT_TRUE(navigation.hasMesh());
    EXPECT_TRUE(navigation.nearestWalkablePoint({1.0f, 0.1f, 1.0f}, 0.5f).has_value());
}

TEST(NavigationWorldTest, ASceneWithoutGroundHasNoMeshAndFindsNothing) {
    NavigationWorld navigation;
    World world;
    world.addSystem(navigation);
    Object& crate = world.scene().createObject("Crate");
    crate.add<NavSurface>().obstacle = true;
    EXPECT_FALSE(navigation.rebuild(world.scene()));
    EXPECT_FALSE(navigation.nearestWalkablePoint({0.0f, 0.0f, 0.0f}, 10.0f).has_value());
    Object& person = world.scene().createObject("Person");
    EXPECT_FALSE(person.add<NavAgent>().setDestination({1.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace longshot
