// Rigid bodies: falling onto the ground, following the game when kinematic or moved, and
// going without gravity.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/rigid_body.h"

namespace longshot {
namespace {

class RigidBodyTest : public PhysicsFixture {
protected:
    RigidBody& crate(glm::vec3 position) {
        Object& object = box("Crate", position, {1, 1, 1});
        return object.add<RigidBody>();
    }
};

TEST_F(RigidBodyTest, ADynamicBodyFallsAndComesToRestOnTheGround) {
    ground();
    RigidBody& body = crate({0, 5, 0});
    runSeconds(0.5);
    // Free fall: 5 - g t^2 / 2 at t = 0.5.
    EXPECT_NEAR(body.object().position().y, 5 - 0.5f * PhysicsWorld::kGravity * 0.25f, 0.1f);
    runSeconds(3);
    EXPECT_NEAR(body.object().position().y, 0.5f, 0.05f);
    EXPECT_LT(glm::length(body.velocity()), 0.05f);
}

TEST_F(RigidBodyTest, BodiesTakeWhatTheGameGivesThem) {
    RigidBody& floating = crate({0, 5, 0});
    floating.setUseGravity(false);
    floating.setVelocity({2, 0, 0});
    RigidBody& kinematic = crate({10, 5, 0});
    kinematic.setKinematic(true);
    runSeconds(1);
    EXPECT_NEAR(floating.object().position().x, 2, 0.05f);
    EXPECT_NEAR(floating.object().position().y, 5, 1e-4f);
    EXPECT_NEAR(kinematic.object().position().y, 5, 1e-4f);

    // Moved by the game: a kinematic body follows, a dynamic one is put there.
    kinematic.object().setPosition({10, 0, 0});
    floating.object().setPosition({-5, 5, 0});
    runSeconds(0.1);
    EXPECT_EQ(kinematic.object().position().y, 0);
    EXPECT_NEAR(floating.object().position().x, -5 + 0.2f, 0.05f);
    EXPECT_TRUE(physics.rayCast({10, 10, 0}, {0, -1, 0}, 20));

    // Turning gravity on lets it fall.
    floating.setUseGravity(true);
    runSeconds(0.5);
    EXPECT_LT(floating.object().position().y, 4);
}

TEST_F(RigidBodyTest, RemovingABodyLeavesItsCollidersStanding) {
    RigidBody& body = crate({0, 5, 0});
    Object& object = body.object();
    runSeconds(0.2);
    object.removeComponent(body);
    const float y = object.position().y;
    runSeconds(0.5);
    EXPECT_EQ(object.position().y, y);
    const auto hit = physics.rayCast({0, 20, 0}, {0, -1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &object);
}

TEST_F(RigidBodyTest, ASwitchedOffBodyLeavesItsCollidersStandingUntilItIsOnAgain) {
    RigidBody& body = crate({0, 5, 0});
    Object& object = body.object();
    runSeconds(0.2);
    body.setEnabled(false);
    const float y = object.position().y;
    // Not even a fixed step in between: the ray meets the collider standing alone.
    const auto hit = physics.rayCast({0, 20, 0}, {0, -1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &object);
    EXPECT_NEAR(hit->point.y, y + 0.5f, 1e-3f);
    runSeconds(0.5);
    EXPECT_EQ(object.position().y, y);

    body.setEnabled(true);
    runSeconds(0.2);
    EXPECT_LT(object.position().y, y - 0.1f);
}

TEST_F(RigidBodyTest, ABodysPartsMayComeAndGoWhileItFalls) {
    ground();
    // One part off the object's middle: the body rests on it where it lies.
    RigidBody& body = crate({0, 3, 0});
    Object& object = body.object();
    auto& first = *object.get<BoxCollider>();
    first.setCenter({0, 0.5f, 0});
    runSeconds(2);
    EXPECT_NEAR(object.position().y, 0.0f, 0.05f);

    // A second part under it lifts it; the first one gone, it rests on the second alone.
    auto& second = object.add<BoxCollider>();
    second.setCenter({0, -1, 0});
    object.setPosition({0, 3, 0});
    runSeconds(2);
    EXPECT_NEAR(object.position().y, 1.5f, 0.05f);
    object.removeComponent(first);
    const auto hit = physics.rayCast({0, 20, 0}, {0, -1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &second);
    EXPECT_NEAR(hit->point.y, 1.0f, 0.05f);
    runSeconds(2);
    EXPECT_NEAR(object.position().y, 1.5f, 0.05f);

    // Its last part gone, it holds nothing a ray could meet.
    object.removeComponent(second);
    runSeconds(0.1);
    const auto nothing = physics.rayCast({0, 20, 0}, {0, -1, 0}, 19.5f);
    EXPECT_FALSE(nothing);
}

TEST_F(RigidBodyTest, AMassAtOrBelowZeroIsRefused) {
    RigidBody& body = crate({0, 5, 0});
    body.setMass(3);
    body.setMass(0);
    body.setMass(-1);
    EXPECT_EQ(body.mass(), 3);
}

}  // namespace
}  // namespace longshot
