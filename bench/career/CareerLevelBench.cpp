// The running career level: the cost of one frame of a level with its trains, trigger volumes,
// computer train and HUD, the spread of frame costs over a whole bot-played level, and how much
// faster than real time the --autoplay bot plays a whole level headless.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../FrameTimes.h"
#include "../PageFaults.h"
#include "../ThreadClock.h"
#include "engine/core/World.h"
#include "engine/settings/MemorySettings.h"
#include "game/career/CareerBot.h"
#include "game/career/GameManager.h"
#include "game/shell/StoredKeys.h"
#include "support/ShippedScene.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrameLimit = 60 * 60 * 10;

// The shipped "GamePlay" scene at a level, in a world with the modules the runner installs and
// the career bot at the controls.
struct CareerRun {
    engine::MemorySettings store;
    engine::World world;
    game::CareerBot* bot = nullptr;
    long long frames = 0;
    double loadSeconds = 0;  // the scene load alone
    long loadPageFaults = 0;

    explicit CareerRun(int level) {
        store.setInt(game::keys::SelectedLevel, level);
        store.setInt(game::keys::SelectedTrain, 1);
        auto& scenes = testsupport::installShippedServices(world, store);
        bot = &game::CareerBot::install(world);
        const long faultsBefore = bench::threadPageFaults();
        const double begin = bench::threadSeconds();
        scenes.loadNow("GamePlay");
        loadSeconds = bench::threadSeconds() - begin;
        loadPageFaults = bench::threadPageFaults() - faultsBefore;
    }

    void step() {
        world.step(kFrame);
        ++frames;
    }
    // Until the player's train is under way on the line.
    bool playUntilDriving() {
        while (frames < kFrameLimit) {
            step();
            const auto* level = game::GameManager::instance.get();
            if (level && level->GameStart && level->TrainSpeed > 20) return true;
        }
        return false;
    }
};

// Level 1 while the train drives past XP volumes, the signal and its crossing computer train.
void CareerLevelFrame(benchmark::State& state) {
    CareerRun run(1);
    if (!run.playUntilDriving()) return state.SkipWithError("the train never set off");
    for (auto _ : state) run.step();
    if (run.bot->finished()) state.SkipWithError("the level ended inside the measured frames");
    state.counters["TrainSpeed"] = game::GameManager::instance ? game::GameManager::instance->TrainSpeed : 0;
}
// 1800 frames: 30 s of driving, ending before the level's first station.
BENCHMARK(CareerLevelFrame)->Iterations(1800)->Unit(benchmark::kMillisecond);

// Every frame of a whole bot-played level, timed one by one in CPU time: "mean_us", "p99_us" and
// "worst_us" over the level's frames, "load_ms" for the scene load before them (and "load_faults", the
// page faults it took), and "allocs_per_frame", the
// heap allocations of an average frame once play has settled (after the first second).
void WholeLevelFrames(benchmark::State& state) {
    constexpr long long settled = 60;
    bench::FrameTimes times;
    double loadFaults = 0;
    for (auto _ : state) {
        CareerRun run(static_cast<int>(state.range(0)));
        times.loadMs += run.loadSeconds * 1e3;
        loadFaults += double(run.loadPageFaults);
        times.frameUs.reserve(times.frameUs.size() + kFrameLimit);
        while (!run.bot->finished() && run.frames < kFrameLimit)
            times.time([&] { run.step(); }, run.frames >= settled);
        if (run.bot->exitCode() != 0) state.SkipWithError("the bot did not complete the level");
    }
    times.report(state);
    state.counters["load_faults"] = loadFaults / double(state.iterations());
}
BENCHMARK(WholeLevelFrames)->DenseRange(0, 9)->Iterations(1)->Unit(benchmark::kMillisecond);

// A whole level from loading the scene to the bot's outcome; "x_realtime" is the level's length
// at 60 frames a second over the wall time it took.
void BotPlayedLevel(benchmark::State& state) {
    double played = 0, wall = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        CareerRun run(static_cast<int>(state.range(0)));
        while (!run.bot->finished() && run.frames < kFrameLimit) run.step();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        played += double(run.frames) / 60;
        if (run.bot->exitCode() != 0) state.SkipWithError("the bot did not complete the level");
    }
    state.counters["x_realtime"] = played / wall;
    state.counters["level_seconds"] = played / double(state.iterations());
}
BENCHMARK(BotPlayedLevel)->DenseRange(0, 9)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
