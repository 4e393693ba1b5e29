// The running career level: the cost of one frame of a level with its trains, trigger volumes,
// computer train and HUD, and how much faster than real time the --autoplay bot plays a whole
// level headless.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

    explicit CareerRun(int level) {
        store.setInt(game::keys::SelectedLevel, level);
        store.setInt(game::keys::SelectedTrain, 1);
        auto& scenes = testsupport::installShippedServices(world, store);
        bot = &game::CareerBot::install(world);
        scenes.loadNow("GamePlay");
    }

    void step() {
        world.step(kFrame);
        ++frames;
    }
    // Until the player's train is under way on the line.
    bool playUntilDriving() {
        while (frames < kFrameLimit) {
            step();
            const auto* level = game::GameManager::instance;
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
BENCHMARK(BotPlayedLevel)->DenseRange(0, 2)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
