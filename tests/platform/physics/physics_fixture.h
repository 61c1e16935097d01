// A world with a physics world and helpers to place boxes and spheres and let time run.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace longshot {

class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    Scene& scene() { return world.scene(); }

    Object& box(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger = false) {
        Object& object = scene().createObject(name);
        object.setPosition(position);
        auto& collider = object.add<BoxCollider>();
        collider.setSize(size);
        collider.setTrigger(trigger);
        return object;
    }

    Object& sphere(const std::string& name, glm::vec3 position, float radius,
                   bool trigger = false) {
        Object& object = scene().createObject(name);
        object.setPosition(position);
        auto& collider = object.add<SphereCollider>();
        collider.setRadius(radius);
        collider.setTrigger(trigger);
        return object;
    }

    // A wide floor whose top is at height 0.
    Object& ground() { return box("Ground", {0, -0.5f, 0}, {50, 1, 50}); }

    void runSeconds(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) world.frame(kFrame);
    }

    World world;
    PhysicsWorld physics{world};
};

}  // namespace longshot
