// How long a read takes, and a frame that writes 100 values and flushes them to disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/progress_store.h"

namespace longshot {
namespace {

// Times single reads and a frame of writes against a store kept on disk. Each benchmark function
// makes its own BenchStore, which writes 100 integer keys and one text and flushes them before the
// timed loop begins. The folder is deleted when the function returns.
std::vector<std::string> keyNames(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("key" + std::to_string(i));
    return keys;
}

// A store with as many keys as the game keeps, in a fresh temporary folder.
struct BenchStore {
    BenchStore() : folder(makeFolder()), store(folder) {
        for (const std::string& key : keys) store.writeInt(key, 1);
        store.writeText("energyTime", "8/16/2017 2:23:00 PM");
        store.flush();
    }
    ~BenchStore() { std::filesystem::remove_all(folder); }
    static std::filesystem::path makeFolder() {
        setLogSink([](LogLevel, std::string_view) {});
        // mkdtemp overwrites the six X in place, so it needs a writable string; the returned path
        // copies the name before the string goes.
        std::string pattern = std::filesystem::temp_directory_path() / "longshot-bench-XXXXXX";
        return mkdtemp(pattern.data());
    }

    // Declaration order matters: the folder must exist before the store is built on it.
    std::vector<std::string> keys = keyNames(100);
    std::filesystem::path folder;
    ProgressStore store;
};

void readInt(benchmark::State& state) {
    BenchStore bench;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.store.readInt(bench.keys[next]));
        // Walks all the keys and wraps from 99 to 0.
        next = (next + 1) % bench.keys.size();
    }
}
BENCHMARK(readInt)->Repetitions(5)->ReportAggregatesOnly(true);

void readText(benchmark::State& state) {
    BenchStore bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.store.readText("energyTime"));
}
BENCHMARK(readText)->Repetitions(5)->ReportAggregatesOnly(true);

void frameWith100WritesAndFlush(benchmark::State& state) {
    BenchStore bench;
    int frame = 0;
    for (auto _ : state) {
        // From the second pass on, each write changes the stored value; the first repeats the 1
        // already there.
        ++frame;
        for (const std::string& key : bench.keys) bench.store.writeInt(key, frame);
        bench.store.flush();
    }
}
BENCHMARK(frameWith100WritesAndFlush)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace longshot
