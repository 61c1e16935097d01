// One frame of a busy scene: 10,000 shown behaviours that each do a little work and 1,000
// timed routines waiting on game time.
#include <benchmark/benchmark.h>

#include "platform/core/world.h"

namespace longshot {
namespace {

struct Spinner : Behaviour {
    float angle = 0.0f;
    void onFrame() override { angle += static_cast<float>(frameTime()) * 30.0f; }
};

struct Sleeper : Behaviour {
    Routine Doze() {
        for (;;) co_await seconds(3600.0);
    }
};

void FrameWithTenThousandBehaviours(benchmark::State& state) {
    World world;
    Scene& scene = world.scene();
    for (int i = 0; i < 10000; ++i) {
        Object& object = scene.createObject("spinner" + std::to_string(i));
        object.add<Spinner>();
    }
    for (int i = 0; i < 1000; ++i) {
        Object& object = scene.createObject("sleeper" + std::to_string(i));
        auto& sleeper = object.add<Sleeper>();
        sleeper.start(sleeper.Doze());
    }
    world.frame(1.0 / 40.0);  // scene-start for everything
    for (auto _ : state) world.frame(1.0 / 40.0);
    state.counters["behaviours"] = 11000;
}
BENCHMARK(FrameWithTenThousandBehaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace longshot
