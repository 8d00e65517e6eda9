// Builds generated floors again and again: the stage set-up and the floor
// generator of one floor's first frame, headless, with a fixed seed.
#include <benchmark/benchmark.h>
#include <memory>
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "rooms/rooms.h"

static void open_headless() {
    static bool open = false;
    if (open) return;
    HeadlessEnable(true);
    OpenPlatform();
    open = true;
}

static void build(GameState& g, int stage, int diff, int chaos_floor, uint64_t seed) {
    g.stage = stage;
    g.diff = diff;
    g.chaos_floor = chaos_floor;
    g.stage_time = 0;
    HeadlessSeed(seed);
    stage_setup(g);
    generate_floor(g);
}

// Argument 0: the stage; argument 1: the difficulty.
static void BM_MainFloor(benchmark::State& state) {
    open_headless();
    auto g = std::make_unique<GameState>();
    uint64_t seed = 1;
    for (auto _ : state) {
        build(*g, (int)state.range(0), (int)state.range(1), 0, seed++);
        benchmark::DoNotOptimize(g->map[1][1]);
    }
}
BENCHMARK(BM_MainFloor)
    ->Args({1, 0})->Args({5, 1})->Args({9, 1})->Args({13, 1})->Args({17, 1})->Args({21, 1})
    ->Args({21, 3})->Unit(benchmark::kMicrosecond);

// Argument 0: chaos_floor (the density grows with it).
static void BM_ChaosFloor(benchmark::State& state) {
    open_headless();
    auto g = std::make_unique<GameState>();
    uint64_t seed = 1;
    for (auto _ : state) {
        build(*g, 101, 0, (int)state.range(0), seed++);
        benchmark::DoNotOptimize(g->map[1][1]);
    }
}
BENCHMARK(BM_ChaosFloor)->Arg(0)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
