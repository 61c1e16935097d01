// The scene's colliders as the navigation mesh builder sees them.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/physics/collider_listing.h"

namespace longshot {
namespace {

TEST(ColliderListingTest, ListsShownCollidersWithTheirWorldBoxesAndFlags) {
    World world;  // no physics world needed
    Scene& scene = world.scene();
    Object& floor = scene.createObject("Floor");
    floor.setPosition({0, -1, 0});
    floor.setLocalScale({2, 1, 2});
    auto& floorBox = floor.add<BoxCollider>();
    floorBox.setSize({10, 2, 10});
    floorBox.walkable = true;

    Object& pillar = scene.createObject("Pillar");
    pillar.setPosition({3, 0, 0});
    pillar.setEulerAngles({0, 0, 90});  // lying along X
    auto& capsule = pillar.add<CapsuleCollider>();
    capsule.setCenter({0, 1, 0});
    capsule.setRadius(0.5f);
    capsule.setHeight(4);
    capsule.navObstacle = true;

    scene.createObject("Hidden").add<SphereCollider>().object().setShown(false);
    scene.createObject("Off").add<SphereCollider>().setEnabled(false);

    const std::vector<PlacedCollider> colliders = listColliders(scene);
    ASSERT_EQ(colliders.size(), 2u);
    EXPECT_TRUE(colliders[0].walkable);
    EXPECT_FALSE(colliders[0].navObstacle);
    EXPECT_EQ(colliders[0].bounds.min, glm::vec3(-10, -2, -10));
    EXPECT_EQ(colliders[0].bounds.max, glm::vec3(10, 0, 10));

    const PlacedCollider& lying = colliders[1];
    EXPECT_TRUE(lying.navObstacle);
    EXPECT_EQ(lying.shape.kind, ColliderShapeKind::Capsule);
    // Turned 90 degrees about Z the object's up points to -X; the centre moves with it.
    EXPECT_NEAR(lying.shape.center.x, 2, 1e-5f);
    EXPECT_NEAR(lying.bounds.min.x, 0, 1e-5f);
    EXPECT_NEAR(lying.bounds.max.x, 4, 1e-5f);
    EXPECT_NEAR(lying.bounds.min.y, -0.5f, 1e-5f);
    EXPECT_NEAR(lying.bounds.max.z, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace longshot
