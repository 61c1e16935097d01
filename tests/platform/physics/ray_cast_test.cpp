// Ray casts: the nearest solid hit, what rays pass by, and hits on rigid bodies' parts.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/rigid_body.h"

namespace longshot {
namespace {

// Casts rays into a small scene and checks the object, collider, point and distance that come
// back. Objects are placed through the fixture's helpers, changed through their own setters or
// their parents', then asked about with physics.rayCast, often with no world.frame in between, so
// a cast has to reflect the scene as it stands at that moment. Expected distances run to the near
// face of a shape, not to its centre. A miss is an empty result, so it has to be tested before the
// hit is read.
class RayCastTest : public PhysicsFixture {};

TEST_F(RayCastTest, HitsTheNearestOfTwoStackedBoxesAndPassesThroughTriggers) {
    box("Trigger", {0, 7, 0}, {4, 1, 4}, true);
    Object& upper = box("Upper", {0, 5, 0}, {2, 1, 2});
    box("Lower", {0, 3, 0}, {2, 1, 2});

    const auto hit = physics.rayCast({0.2f, 10, 0}, {0, -1, 0}, 10000);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &upper);
    EXPECT_EQ(hit->collider, upper.get<BoxCollider>());
    EXPECT_NEAR(hit->point.y, 5.5f, 1e-3f);
    EXPECT_NEAR(hit->point.x, 0.2f, 1e-3f);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);

    // Too short to reach it.
    EXPECT_FALSE(physics.rayCast({0, 10, 0}, {0, -1, 0}, 4.4f));
}

TEST_F(RayCastTest, HiddenSwitchedOffAndMaskedCollidersTakeNoHit) {
    Object& near = box("Near", {0, 0, 5}, {1, 1, 1});
    Object& far = box("Far", {0, 0, 10}, {1, 1, 1});
    // Casts afresh on each call, so every change below is seen by the next ask. Near's front face
    // is at 4.5 and Far's at 9.5 on the same line: Far answers only when Near is left out.
    auto nearestHit = [&]() -> Object* {
        const auto hit = physics.rayCast({0, 0, 0}, {0, 0, 1}, 100);
        return hit ? hit->object : nullptr;
    };
    ASSERT_EQ(nearestHit(), &near);

    near.setShown(false);
    EXPECT_EQ(nearestHit(), &far);
    near.setShown(true);
    near.get<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(nearestHit(), &far);
    near.get<BoxCollider>()->setEnabled(true);
    EXPECT_EQ(nearestHit(), &near);

    // A hidden parent hides the children's colliders too.
    Object& parent = scene().createObject("Parent");
    // The parent stands unturned at the origin, so taking it leaves both boxes on the ray's line.
    far.setParent(&parent);
    near.setParent(&parent);
    parent.setShown(false);
    EXPECT_EQ(nearestHit(), nullptr);
    parent.setShown(true);

    // The mask holds one bit per layer: ~(1u << 3) lets through all layers but 3, and 1u << 3 lets
    // through layer 3 alone.
    near.layer = 3;
    EXPECT_EQ(physics.rayCast({0, 0, 0}, {0, 0, 1}, 100, ~(1u << 3))->object, &far);
    EXPECT_EQ(physics.rayCast({0, 0, 0}, {0, 0, 1}, 100, 1u << 3)->object, &near);
}

TEST_F(RayCastTest, CollidersAreWhereTheirObjectsAreNow) {
    Object& target = box("Target", {0, 0, 5}, {1, 1, 1});
    target.setPosition({3, 0, 5});
    EXPECT_FALSE(physics.rayCast({0, 0, 0}, {0, 0, 1}, 100));
    const auto hit = physics.rayCast({3, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);

    // Scaled to 4 deep, the box reaches 2 in front of its centre: 5 - 2 = 3.
    target.setLocalScale({1, 1, 4});
    EXPECT_NEAR(physics.rayCast({3, 0, 0}, {0, 0, 1}, 100)->distance, 3.0f, 1e-3f);

    // Moved by a parent two levels up, between casts and without a step.
    Object& street = scene().createObject("Street");
    Object& block = scene().createObject("Block", &street);
    target.setParent(&block);
    ASSERT_TRUE(physics.rayCast({3, 0, 0}, {0, 0, 1}, 100));
    // Lifts the target to height 6 through its grandparent, so the ray at height 0 passes below
    // its underside at 5.5.
    street.setPosition({0, 6, 0});
    EXPECT_FALSE(physics.rayCast({3, 0, 0}, {0, 0, 1}, 100));
    EXPECT_NEAR(physics.rayCast({3, 6, 0}, {0, 0, 1}, 100)->distance, 3.0f, 1e-3f);
    world.frame(0.02);
    // Now the middle of the chain moves, after a step: 6 - 6 puts the target back at height 0.
    block.setLocalPosition({0, -6, 0});
    EXPECT_NEAR(physics.rayCast({3, 0, 0}, {0, 0, 1}, 100)->distance, 3.0f, 1e-3f);
}

TEST_F(RayCastTest, ACollidersNewSizeCentreAndKindCountAtOnce) {
    Object& target = box("Target", {0, 0, 5}, {1, 1, 1});
    auto& volume = *target.get<BoxCollider>();
    // A step runs first, so the changes below are made to a collider that has already been through
    // one.
    world.frame(0.02);
    volume.setSize({1, 1, 4});
    EXPECT_NEAR(physics.rayCast({0, 0, 0}, {0, 0, 1}, 100)->distance, 3.0f, 1e-3f);
    // The centre moves to 5 + 2 = 7 and the depth stays 4, so the front face is at 5.
    volume.setCenter({0, 0, 2});
    EXPECT_NEAR(physics.rayCast({0, 0, 0}, {0, 0, 1}, 100)->distance, 5.0f, 1e-3f);
    volume.setTrigger(true);
    EXPECT_FALSE(physics.rayCast({0, 0, 0}, {0, 0, 1}, 100));

    // A capsule turned to lie along Z reaches further towards the ray's origin (Bullet's
    // round caps are a little coarse).
    Object& post = scene().createObject("Post");
    post.setPosition({3, 0, 10});
    auto& capsule = post.add<CapsuleCollider>();
    capsule.setRadius(0.5f);
    capsule.setHeight(4);
    EXPECT_NEAR(physics.rayCast({3, 0, 0}, {0, 0, 1}, 100)->distance, 9.5f, 0.01f);
    // Direction 2 is the Z axis. Upright, only the radius faces the ray: 10 - 0.5 = 9.5. Lying,
    // half the full height does, caps included: 10 - 2 = 8.
    capsule.setDirection(2);
    EXPECT_NEAR(physics.rayCast({3, 0, 0}, {0, 0, 1}, 100)->distance, 8.0f, 0.01f);
}

// The line of sight asks the same ray on every fixed step: each answer must follow whatever
// comes, goes or moves across it, the simulation's bodies too, between two asks.
TEST_F(RayCastTest, ARayAskedAgainFollowsWhatMovesAcrossIt) {
    ground();
    Object& wall = box("Wall", {0, 1, 50}, {10, 2, 1});
    // A miss gives -1, which no real hit can, so a lost wall fails the checks.
    auto distance = [&] {
        const auto hit = physics.rayCast({0, 1, 0}, {0, 0, 1}, 100);
        return hit ? hit->distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 49.5f, 1e-3f);
    box("Trigger", {0, 1, 10}, {2, 2, 2}, true);
    box("Aside", {20, 1, 10}, {2, 2, 2});
    runSeconds(0.1);
    EXPECT_NEAR(distance(), 49.5f, 1e-3f) << "a trigger volume and a box aside change nothing";

    Object& crate = box("Crate", {0, 6, 20}, {1, 1, 1});
    crate.add<RigidBody>();
    float fallen = -1.0f;
    // Asks after every frame because the crate crosses the ray only in passing: once it lies on
    // the ground its top is at about 1, the height of the ray itself. Below 30 means the crate, as
    // the wall is at 49.5.
    for (int frame = 0; frame < 120 && fallen < 0; ++frame) {
        world.frame(kFrame);
        if (distance() < 30.0f) fallen = distance();
    }
    EXPECT_NEAR(fallen, 19.5f, 0.05f) << "a crate falling into the line of sight";

    Object& door = box("Door", {5, 1, 10}, {1, 2, 1});
    door.add<RigidBody>().setKinematic(true);
    runSeconds(0.1);
    // No step runs between this move and the cast.
    door.setPosition({0, 1, 10});
    EXPECT_NEAR(distance(), 9.5f, 1e-3f) << "a kinematic body the game moved across it";
    door.setShown(false);
    crate.setShown(false);
    EXPECT_NEAR(distance(), 49.5f, 1e-3f) << "both hidden";
    wall.setPosition({0, 1, 60});
    EXPECT_NEAR(distance(), 59.5f, 1e-3f) << "the wall moved back";
}

TEST_F(RayCastTest, TellsWhichColliderOfABodyWasHit) {
    // A person-like body: two solid colliders and a trigger on one rigid body.
    Object& person = scene().createObject("Person");
    person.setPosition({0, 0, 10});
    auto& legs = person.add<BoxCollider>();
    legs.setCenter({0, 0.5f, 0});
    legs.setSize({0.4f, 1, 0.4f});
    auto& head = person.add<SphereCollider>();
    head.setCenter({0, 1.6f, 0});
    head.setRadius(0.125f);
    // The trigger reaches 3 around the person's origin, so the last ray, at height 2.5, goes
    // through it and above the head's top at 1.725.
    auto& reach = person.add<SphereCollider>();
    reach.setTrigger(true);
    reach.setRadius(3);
    auto& body = person.add<RigidBody>();
    body.setKinematic(true);

    EXPECT_EQ(physics.rayCast({0, 1.6f, 0}, {0, 0, 1}, 100)->collider, &head);
    EXPECT_EQ(physics.rayCast({0, 0.5f, 0}, {0, 0, 1}, 100)->collider, &legs);
    EXPECT_FALSE(physics.rayCast({0, 2.5f, 0}, {0, 0, 1}, 100));
}

TEST_F(RayCastTest, ADegenerateRayHitsNothing) {
    box("Box", {0, 0, 5}, {1, 1, 1});
    EXPECT_FALSE(physics.rayCast({0, 0, 0}, {0, 0, 0}, 100));
    EXPECT_FALSE(physics.rayCast({0, 0, 0}, {0, 0, 1}, 0));
    EXPECT_FALSE(physics.rayCast({0, 0, 0}, {0, 0, 1}, -5));
    // An endless ray is a valid one, unlike those of no direction or no positive length.
    EXPECT_TRUE(physics.rayCast({0, 0, 0}, {0, 0, 1}, std::numeric_limits<float>::infinity()));
}

}  // namespace
}  // namespace longshot
