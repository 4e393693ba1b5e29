// Drawing the career scene offscreen at 1280x720 (llvmpipe on machines without a GPU): the frame's
// draw time up to the GPU finishing, read-back excluded, with its draw calls; and the game logic of
// the same frame beside it.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.h"
#include "engine/draw/OffscreenRenderer.h"
#include "engine/settings/MemorySettings.h"
#include "game/shell/StoredKeys.h"
#include "support/ShippedScene.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// GamePlay on its first level, five seconds in: the train on the line under the drive camera.
struct CareerScene {
    engine::MemorySettings store;
    engine::World world;
    CareerScene() {
        store.setInt(game::keys::SelectedLevel, 0);
        store.setInt(game::keys::SelectedTrain, 1);
        testsupport::installShippedServices(world, store).loadNow("GamePlay");
        for (int i = 0; i < 300; ++i) world.step(kFrame);
    }
};

void RenderCareerFrame(benchmark::State& state) {
    std::string why, note;
    auto renderer = engine::OffscreenRenderer::create(why, note);
    if (!renderer) return state.SkipWithError(why.c_str());
    CareerScene scene;
    for (auto _ : state) {
        if (!renderer->draw(scene.world, 1280, 720, why)) return state.SkipWithError(why.c_str());
        renderer->finish();
    }
    state.counters["drawCalls"] = renderer->stats().drawCalls;
    state.SetLabel(renderer->description());
}
BENCHMARK(RenderCareerFrame)->Unit(benchmark::kMillisecond);

void CareerLogicFrame(benchmark::State& state) {
    CareerScene scene;
    for (auto _ : state) scene.world.step(kFrame);
}
BENCHMARK(CareerLogicFrame)->Unit(benchmark::kMillisecond);

}  // namespace
