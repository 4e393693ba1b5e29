// The shipped traffic levels played whole by the --autoplay bot: every frame timed one by one in
// CPU time, "mean_us", "p99_us" and "worst_us" over the level's frames (game logic and physics; no
// drawing), "load_ms" for the scene load and the level's set-up in its first frame (the road placed,
// the trains started) before them, and "allocs_per_frame", the heap allocations
// of an average frame once play has settled (after the first second), with the vehicles coming and
// going through their pools.

#include <benchmark/benchmark.h>

#include "../FrameTimes.h"
#include "../ThreadClock.h"
#include "engine/core/World.h"
#include "engine/settings/MemorySettings.h"
#include "game/economy/LevelSelection.h"
#include "game/traffic/TrafficBot.h"
#include "support/ShippedScene.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr long long kFrameLimit = 60 * 60 * 10;
constexpr long long kSettled = 60;

struct TrafficRun {
    engine::MemorySettings store;
    engine::World world;
    game::TrafficBot* bot = nullptr;
    double loadSeconds = 0;

    // The load counts the level's first frame, in which it places its road and sets itself up.
    explicit TrafficRun(int level) {
        game::LevelSelection::CurrentTrafficLevel = level;
        auto& scenes = testsupport::installShippedServices(world, store);
        bot = &game::TrafficBot::install(world);
        const double begin = bench::threadSeconds();
        scenes.loadNow("Traffic");
        world.step(kFrame);
        loadSeconds = bench::threadSeconds() - begin;
    }
};

void WholeTrafficLevel(benchmark::State& state) {
    bench::FrameTimes times;
    for (auto _ : state) {
        TrafficRun run(static_cast<int>(state.range(0)));
        times.loadMs += run.loadSeconds * 1e3;
        for (long long frames = 0; !run.bot->finished() && frames < kFrameLimit; ++frames)
            times.time([&] { run.world.step(kFrame); }, frames >= kSettled);
        if (run.bot->exitCode() != 0) state.SkipWithError("the bot did not win the level");
    }
    game::LevelSelection::CurrentTrafficLevel = 0;
    times.report(state);
    state.counters["frames"] = double(times.frameUs.size()) / double(state.iterations());
}
BENCHMARK(WholeTrafficLevel)->DenseRange(0, 15)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
