// A test behaviour with a field of every kind and operations of every shape.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/scene/class_registry.h"

namespace longshot {

struct Probe : Behaviour {
    int count = 0;
    float speed = 0.0f;
    bool flag = false;
    std::string label;
    glm::vec3 offset{0.0f};
    Color tint;
    Ref<Object> target;
    Ref<Probe> buddy;
    std::vector<Ref<Object>> points;
    std::vector<float> weights;
    std::shared_ptr<const Template> spawnable;
    int frames = 0;
    static bool sceneFlag;
    static int carried;

    void onFrame() override { ++frames; }
    void Bump() { ++count; }
    void Add(int amount) { count += amount; }
    void Rename(const std::string& text) { label = text; }

    static void describe(ClassTable<Probe>& t);
};

// A registry with the probe, as the game's registry would hold its classes.
const ClassRegistry& probeRegistry();

}  // namespace longshot
