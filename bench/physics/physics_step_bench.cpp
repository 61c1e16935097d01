// One fixed physics step with 200 colliders (a street of boxes, people walking, a few bodies
// lying on the ground, a flying trigger volume) and the one ray of the line of sight.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace longshot {
namespace {

void BM_PhysicsStepWithRay(benchmark::State& state) {
    World world;
    PhysicsWorld physics(world);
    Scene& scene = world.scene();

    Object& ground = scene.createObject("Ground");
    ground.setPosition({0, -0.5f, 0});
    ground.add<BoxCollider>().setSize({200, 1, 200});
    int colliders = 1;
    // 150 buildings and crates.
    for (int i = 0; i < 150; ++i, ++colliders) {
        Object& building = scene.createObject("Building");
        building.setPosition({(i % 15) * 8.0f - 60, 2, (i / 15) * 8.0f - 40});
        building.add<BoxCollider>().setSize({4, 4, 4});
    }
    // 20 people walking (moved by the game every step), each a body box and a head sphere.
    std::vector<Object*> people;
    for (int i = 0; i < 20; ++i, colliders += 2) {
        Object& person = scene.createObject("Person");
        person.setPosition({i * 3.0f - 30, 0, 4});
        auto& body = person.add<BoxCollider>();
        body.setCenter({0, 0.8f, 0});
        body.setSize({0.4f, 1.6f, 0.3f});
        auto& head = person.add<SphereCollider>();
        head.setCenter({0, 1.75f, 0});
        head.setRadius(0.125f);
        people.push_back(&person);
    }
    // 8 crates falling and resting.
    for (int i = 0; i < 8; ++i, ++colliders) {
        Object& crate = scene.createObject("Crate");
        crate.setPosition({i * 1.5f, 3, -4});
        crate.add<BoxCollider>();
        crate.add<RigidBody>();
    }
    // The bullet's volume, flying.
    Object& bullet = scene.createObject("Bullet");
    auto& volume = bullet.add<SphereCollider>();
    volume.setRadius(0.05f);
    volume.setTrigger(true);
    ++colliders;
    while (colliders < 200) {
        Object& post = scene.createObject("Post");
        post.setPosition({colliders * 1.0f - 100, 1, 60});
        post.add<CapsuleCollider>();
        ++colliders;
    }

    int step = 0;
    for (auto _ : state) {
        ++step;
        for (std::size_t i = 0; i < people.size(); ++i)
            people[i]->setPosition({i * 3.0f - 30, 0, 4 + std::sin(step * 0.01f + i)});
        bullet.setPosition({0, 1.7f, std::fmod(step * 1.0f, 80.0f) - 40});
        physics.onPhysicsStep(world, World::kFixedStep);
        benchmark::DoNotOptimize(physics.rayCast({0, 1.7f, -50}, {0, 0, 1}, 10000));
    }
    state.counters["colliders"] = colliders;
}
BENCHMARK(BM_PhysicsStepWithRay)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace longshot
