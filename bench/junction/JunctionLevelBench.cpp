// The junction levels: the spread of frame costs over each whole level the --autoplay bot plays
// (game logic, physics and the bot together, as the runner's headless frame), with the scene's
// load and the heap allocations of a settled frame; and a level's frame drawn at 1280x720 beside an
// empty one.

#include <benchmark/benchmark.h>

#include "../DrawFrames.h"
#include "../PageFaults.h"
#include "../ThreadClock.h"
#include "WholeLevelFrames.h"
#include "engine/core/World.h"
#include "engine/pick/PhysicsPicker.h"
#include "engine/platform/Screen.h"
#include "engine/settings/MemorySettings.h"
#include "game/economy/LevelSelection.h"
#include "game/junction/JunctionBot.h"
#include "support/ShippedScene.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrameLimit = 60 * 60 * 10;

// The shipped "Junction" scene on a level, with the modules the runner installs and the junction
// bot at the controls.
struct JunctionRun {
    engine::MemorySettings store;
    engine::World world;
    game::JunctionBot* bot = nullptr;
    long long frames = 0;
    double loadSeconds = 0;  // the scene load alone
    long loadPageFaults = 0;

    explicit JunctionRun(int level) {
        auto& scenes = testsupport::installShippedServices(world, store);
        engine::PhysicsPicker::install(world);
        bot = &game::JunctionBot::install(world);
        game::LevelSelection::CurrentTManagerLevel = level;
        const long faultsBefore = bench::threadPageFaults();
        const double begin = bench::threadSeconds();
        scenes.loadNow("Junction");
        loadSeconds = bench::threadSeconds() - begin;
        loadPageFaults = bench::threadPageFaults() - faultsBefore;
    }
    void step() {
        world.step(kFrame);
        ++frames;
    }
    bool over() const { return bot->exitCode().has_value() || frames >= kFrameLimit; }
    bool won() const { return bot->exitCode() == 0; }
};

// Every frame of a whole bot-played level (see WholeLevelFrames.h).
void WholeLevelFrames(benchmark::State& state) {
    bench::wholeLevelFrames<JunctionRun>(state, kFrameLimit);
}
BENCHMARK(WholeLevelFrames)->DenseRange(0, 15)->Iterations(1)->Unit(benchmark::kMillisecond);

void RenderEmptyFrame(benchmark::State& state) {
    engine::World world;
    engine::Screen screen;
    world.setService<engine::Screen>(&screen);
    bench::drawFrames(state, world);
}
BENCHMARK(RenderEmptyFrame)->Unit(benchmark::kMillisecond);

// The last level half a minute into the bot's play: its three lines' trains on the layout, the
// switches, signals, scenery and the heads-up display.
void RenderJunctionFrame(benchmark::State& state) {
    JunctionRun run(15);
    for (int i = 0; i < 60 * 30 && !run.over(); ++i) run.step();
    if (run.over()) return state.SkipWithError("the level ended before the measured frame");
    bench::drawFrames(state, run.world);
}
BENCHMARK(RenderJunctionFrame)->Unit(benchmark::kMillisecond);

}  // namespace
