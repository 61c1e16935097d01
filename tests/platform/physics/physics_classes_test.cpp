// The physics classes and fields that scene and template files name.
#include <gtest/gtest.h>

#include "platform/physics/physics_classes.h"
#include "platform/scene/class_registry.h"

namespace longshot {
namespace {

TEST(PhysicsClassesTest, SceneFilesNameTheClassesAndTheirFields) {
    ClassRegistry registry;
    registerPhysicsClasses(registry);
    // The lists need not be complete: a class may register further fields without failing, but
    // renaming or dropping one listed here breaks the test.
    const std::pair<const char*, std::vector<const char*>> expected[] = {
        {"BoxCollider", {"center", "size", "trigger", "walkable", "navObstacle"}},
        {"SphereCollider", {"center", "radius", "trigger"}},
        {"CapsuleCollider", {"center", "radius", "height", "direction"}},
        {"RigidBody", {"mass", "kinematic", "useGravity", "velocity"}},
        {"RagdollJoint", {"connectedBody", "hinge", "swing1", "lowLimit", "highLimit"}},
        {"RagdollRig", {"spawnImpulse", "impulsePart"}},
    };
    for (const auto& [name, fields] : expected) {
        const ClassInfo* info = registry.find(name);
        // Fatal, because the pointer is followed just below; the classes after a missing one then
        // go unchecked.
        ASSERT_NE(info, nullptr) << name;
        for (const char* field : fields)
            EXPECT_TRUE(info->fields.contains(field)) << name << "." << field;
        // Being listed is not enough: the registry must also be able to make an instance from the
        // name.
        EXPECT_NE(registry.make(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace longshot
