// Drawing the career scene offscreen at 1280x720 (llvmpipe on machines without a GPU): the frame's
// draw time up to the GPU finishing, read-back excluded, with its draw calls; and the game logic of
// the same frames beside it. The frames are those of real play: the bot drives the first level, and
// the measuring starts once the train is under way (before that the level waits on its door help,
// paused, and a frame costs next to nothing).

#include <benchmark/benchmark.h>

#include "../DrawFrames.h"

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/settings/MemorySettings.h"
#include "game/career/CareerBot.h"
#include "game/career/GameManager.h"
#include "game/shell/StoredKeys.h"
#include "support/ShippedScene.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrameLimit = 60 * 60 * 5;

// GamePlay on its first level, with the career bot at the controls or with nobody.
struct CareerScene {
    engine::MemorySettings store;
    engine::World world;
    game::CareerBot* bot = nullptr;
    explicit CareerScene(bool withBot = true) {
        store.setInt(game::keys::SelectedLevel, 0);
        store.setInt(game::keys::SelectedTrain, 1);
        auto& scenes = testsupport::installShippedServices(world, store);
        if (withBot) bot = &game::CareerBot::install(world);
        scenes.loadNow("GamePlay");
    }
    // Until the train runs on the line under the driving camera, past its door help.
    bool playUntilDriving() {
        for (int frame = 0; frame < kFrameLimit; ++frame) {
            world.step(kFrame);
            const auto* level = game::GameManager::instance.get();
            if (level && level->GameStart && level->TrainSpeed > 20) return true;
        }
        return false;
    }
};

// Clearing the target and waiting for it, in the same context, at the same size and settings as
// the frames above: what a frame costs before anything is drawn, to measure them against.
void RenderEmptyFrame(benchmark::State& state) {
    engine::World world;
    engine::Screen screen;
    world.setService<engine::Screen>(&screen);
    bench::drawFrames(state, world);
}
BENCHMARK(RenderEmptyFrame)->Unit(benchmark::kMillisecond);

// The train driving, the HUD over it.
void RenderCareerFrame(benchmark::State& state) {
    CareerScene scene;
    if (!scene.playUntilDriving()) return state.SkipWithError("the train never set off");
    bench::drawFrames(state, scene.world);
}
BENCHMARK(RenderCareerFrame)->Unit(benchmark::kMillisecond);

// Five seconds in, the level paused on its door help: a half-dark panel over the whole screen, the
// most a frame of this level fills.
void RenderCareerHelpFrame(benchmark::State& state) {
    CareerScene scene(false);
    for (int i = 0; i < 300; ++i) scene.world.step(kFrame);
    bench::drawFrames(state, scene.world);
}
BENCHMARK(RenderCareerHelpFrame)->Unit(benchmark::kMillisecond);

void CareerLogicFrame(benchmark::State& state) {
    CareerScene scene;
    if (!scene.playUntilDriving()) return state.SkipWithError("the train never set off");
    for (auto _ : state) scene.world.step(kFrame);
    if (scene.bot->finished()) state.SkipWithError("the level ended inside the measured frames");
    state.counters["TrainSpeed"] = game::GameManager::instance ? game::GameManager::instance->TrainSpeed : 0;
}
// 1800 frames: 30 s of driving, before the level's end.
BENCHMARK(CareerLogicFrame)->Iterations(1800)->Unit(benchmark::kMicrosecond);

}  // namespace
