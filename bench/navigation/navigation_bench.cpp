// Navigation costs: building a street's walkable mesh afresh, reading it baked from a file,
// and a frame of 50 walking agents.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh_file.h"
#include "platform/navigation/nav_surface.h"
#include "platform/navigation/navigation_world.h"

namespace longshot {
namespace {

// A 100 x 100 square with a grid of 16 buildings, like a mission's streets.
void buildStreets(Scene& scene) {
    Object& ground = scene.createObject("Ground");
    auto& groundBox = ground.add<NavSurface>();
    groundBox.size = {100.0f, 1.0f, 100.0f};
    groundBox.center = {0.0f, -0.5f, 0.0f};
    for (int x = 0; x < 4; ++x) {
        for (int z = 0; z < 4; ++z) {
            Object& building = scene.createObject("Building");
            building.setPosition({-36.0f + 24.0f * x, 5.0f, -36.0f + 24.0f * z});
            building.setEulerAngles({0.0f, 15.0f * (x + z), 0.0f});
            auto& box = building.add<NavSurface>();
            box.obstacle = true;
            box.size = {12.0f, 10.0f, 12.0f};
        }
    }
}

glm::vec3 randomStreetPoint(const NavigationWorld& navigation) {
    for (;;) {
        const glm::vec3 guess(randomRange(-48.0f, 48.0f), 0.0f, randomRange(-48.0f, 48.0f));
        if (auto point = navigation.nearestWalkablePoint(guess, 4.0f)) return *point;
    }
}

// Every iteration builds: the navigation world's own reuse of a mesh is left out.
void BM_BuildStreetMesh(benchmark::State& state) {
    World world;
    buildStreets(world.scene());
    const std::vector<NavBox> boxes = NavigationWorld::groundOf(world.scene());
    for (auto _ : state) benchmark::DoNotOptimize(buildNavMesh(boxes, {}));
}
BENCHMARK(BM_BuildStreetMesh)->Unit(benchmark::kMillisecond)->Repetitions(5);

// What a scene load does with a baked mesh: check the key, read the file, set up the mesh.
void BM_LoadBakedStreetMesh(benchmark::State& state) {
    World world;
    buildStreets(world.scene());
    const std::vector<NavBox> boxes = NavigationWorld::groundOf(world.scene());
    const NavigationWorld navigation;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("longshot-bench-" + std::to_string(std::random_device{}()) + ".walkable");
    const NavMeshPtr built = buildNavMesh(boxes, {});
    if (!built || !saveNavMesh(*built, navigation.keyOf(boxes), file)) {
        state.SkipWithError("cannot bake the street mesh");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(
            loadNavMesh(file, navigation.keyOf(NavigationWorld::groundOf(world.scene()))));
    std::filesystem::remove(file);
}
BENCHMARK(BM_LoadBakedStreetMesh)->Unit(benchmark::kMillisecond)->Repetitions(5);

// One 40-per-second frame of 50 agents; each picks a new destination when it arrives.
void BM_FiftyAgentsFrame(benchmark::State& state) {
    setRandomSeed(5);
    NavigationWorld navigation;
    World world;
    world.addSystem(navigation);
    buildStreets(world.scene());
    navigation.rebuild(world.scene());
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 50; ++i) {
        Object& person = world.scene().createObject("Wanderer");
        person.setPosition(randomStreetPoint(navigation));
        agents.push_back(&person.add<NavAgent>());
    }
    for (auto _ : state) {
        for (NavAgent* agent : agents)
            if (!agent->hasPath()) agent->setDestination(randomStreetPoint(navigation));
        world.frame(1.0 / 40.0);
    }
    int walking = 0;
    for (const NavAgent* agent : agents) walking += agent->hasPath() ? 1 : 0;
    state.counters["walking"] = walking;
}
BENCHMARK(BM_FiftyAgentsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
}  // namespace longshot
