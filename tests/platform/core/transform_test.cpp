// Transforms: local and world space, Euler angles, look-at, move-towards, re-parenting.
#include <gtest/gtest.h>

#include "platform/core/space.h"
#include "platform/core/world.h"

namespace longshot {
namespace {

// Compares axis by axis, so the tolerance bounds each coordinate and not the distance between the
// points.
void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Transform, ChildFollowsParentTranslationRotationAndScale) {
    World world;
    Object& parent = world.scene().createObject("parent");
    Object& child = world.scene().createObject("child", &parent);
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalEulerAngles({0, 90, 0});  // turns +Z towards +X
    parent.setLocalScale({2, 2, 2});
    // Scale, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), the yaw turns it to
    // (2, 0, 0), and the parent's position makes it (12, 0, 0).
    child.setLocalPosition({0, 0, 1});

    expectNear(child.position(), {12, 0, 0});
    expectNear(child.forward(), {1, 0, 0});
    // The inverse way: the world offset from the parent is (0, 4, 0), the yaw leaves Y alone, and
    // dividing by the scale of 2 gives a local (0, 2, 0).
    child.setPosition({10, 4, 0});
    expectNear(child.localPosition(), {0, 2, 0});
}

TEST(Transform, EulerAnglesReadBackBetweenZeroAndThreeSixty) {
    struct Case {
        glm::vec3 set, read;
    };
    // Angles wrap into the range from 0 up to but not including 360: -90 reads as 270, 370 as 10
    // and -5 as 355. The last case sits just below zero, where rounding could yield 360 itself. At
    // X = 270 the Y and Z turns share an axis, so the first case also fixes which of the
    // equivalent triples is read.
    const Case cases[] = {
        {{-90, 0, 0}, {270, 0, 0}},
        {{10, 370, -5}, {10, 10, 355}},
        {{30, 200, 45}, {30, 200, 45}},
        {{0, -0.0001f, 0}, {0, 359.9999f, 0}},
    };
    World world;
    Object& object = world.scene().createObject("o");
    for (const Case& c : cases) {
        object.setEulerAngles(c.set);
        const glm::vec3 read = object.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(read[i], 0.0f);
            EXPECT_LT(read[i], 360.0f);
        }
        expectNear(read, c.read, 2e-2f);
    }
}

TEST(Transform, PositiveXTurnLooksDownAndZIsAppliedFirst) {
    expectNear(rotationFromEuler({90, 0, 0}) * kForward, {0, -1, 0});
    // Z first, then X, then Y: the right axis is rolled before the yaw turns it.
    expectNear(rotationFromEuler({0, 90, 90}) * kRight, {0, 1, 0});
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    World world;
    Object& object = world.scene().createObject("o");
    object.setPosition({1, 1, 1});
    object.lookAt({1, 1, -9});
    expectNear(object.forward(), {0, 0, -1});
    expectNear(object.up(), {0, 1, 0});
    // The direction is parallel to the up axis, so a cross product of the two has no length to
    // normalise. Only forward is checked, since up is not settled by the target here.
    object.lookAt({1, 11, 1});  // straight up: must not produce NaN
    expectNear(object.forward(), {0, 1, 0});
}

TEST(Transform, MoveTowardsStopsAtTheTarget) {
    expectNear(moveTowards(glm::vec3(0), glm::vec3(10, 0, 0), 3), {3, 0, 0});
    // The step of 3 is longer than the distance of 1, so the result is the target and not a point
    // beyond it.
    expectNear(moveTowards(glm::vec3(0), glm::vec3(1, 0, 0), 3), {1, 0, 0});
    EXPECT_FLOAT_EQ(moveTowards(5.0f, 4.0f, 0.25f), 4.75f);
}

TEST(Transform, ChangingTheParentKeepsTheWorldPose) {
    World world;
    Object& a = world.scene().createObject("a");
    Object& b = world.scene().createObject("b");
    Object& child = world.scene().createObject("child", &a);
    a.setPosition({5, 0, 0});
    b.setPosition({0, 3, 0});
    b.setEulerAngles({0, 180, 0});
    child.setLocalPosition({1, 0, 0});

    // The world pose is kept by default, so the local one must change: the child stays at (6, 0,
    // 0), which is (-6, -3, 0) as seen from b, raised by 3 and turned by 180 degrees.
    child.setParent(&b);
    expectNear(child.position(), {6, 0, 0});
    EXPECT_EQ(child.parent(), &b);
    EXPECT_EQ(a.childCount(), 0u);

    // A null parent moves the child to the top of the scene, where its bare name is its whole
    // path.
    child.setParent(nullptr, false);
    EXPECT_EQ(world.scene().find("child"), &child);
    child.setParent(&child);  // refused, logged
    EXPECT_EQ(child.parent(), nullptr);
}

}  // namespace
}  // namespace longshot

namespace longshot {
namespace {

// A component that hears its object's moves, as the physics world's colliders do.
struct MoveListener : Component {
    int told = 0;
    void onMoved() override { ++told; }
    bool hearsMoves() const override { return true; }
};

// World transforms are kept between reads: every change above an object must still reach it,
// and those who hear moves are told of each of the object's own moves and of the first change
// above it that follows a read.
TEST(Transform, AKeptWorldTransformFollowsEveryChangeAboveIt) {
    World world;
    Object& root = world.scene().createObject("root");
    Object& middle = world.scene().createObject("middle", &root);
    Object& leaf = world.scene().createObject("leaf", &middle);
    auto& listener = leaf.add<MoveListener>();
    middle.setLocalPosition({0, 0, 1});
    leaf.setLocalPosition({0, 0, 1});
    expectNear(leaf.position(), {0, 0, 2});
    const int told = listener.told;
    expectNear(leaf.position(), {0, 0, 2});
    EXPECT_EQ(listener.told, told) << "reading changes nothing";

    root.setLocalPosition({5, 0, 0});
    EXPECT_EQ(listener.told, told + 1) << "a move two levels up reaches the leaf";
    root.setLocalPosition({5, 0, 0});
    EXPECT_EQ(listener.told, told + 1) << "a parent's, once until the transform is read again";
    leaf.setLocalScale({1, 1, 1});
    leaf.setLocalScale({1, 1, 1});
    EXPECT_EQ(listener.told, told + 3) << "its own, every one";
    expectNear(leaf.position(), {5, 0, 2});
    root.setLocalEulerAngles({0, 90, 0});
    expectNear(leaf.position(), {7, 0, 0});
    expectNear(leaf.forward(), {1, 0, 0});
    root.setLocalScale({2, 2, 2});
    expectNear(leaf.position(), {9, 0, 0});
    expectNear(leaf.worldScale(), {2, 2, 2});

    // Changed twice between reads, then read: only the last change counts.
    const int toldBefore = listener.told;
    middle.translate({0, 1, 0});
    middle.rotate({0, -90, 0});
    EXPECT_EQ(listener.told, toldBefore + 1);
    expectNear(leaf.position(), {7, 2, 2});

    // Put under another parent without keeping the world pose: the new parent's pose counts.
    Object& other = world.scene().createObject("other");
    other.setLocalPosition({0, 10, 0});
    expectNear(other.position(), {0, 10, 0});
    middle.setParent(&other, false);
    expectNear(leaf.position(), {-1, 11, 1});
    other.setLocalPosition({0, 20, 0});
    expectNear(leaf.position(), {-1, 21, 1});
}

}  // namespace
}  // namespace longshot
