// Drawing a traffic level offscreen at 1280x720 (llvmpipe on machines without a GPU; run it with
// LP_NUM_THREADS=2 for two rasteriser threads): the frame's draw time up to the GPU finishing,
// read-back excluded, with its draw calls, beside the empty frame of the same context and size.
// The frames are those of real play: the bot plays the level, and the frame is drawn 20 s in
// (before the first level's end), with vehicles on the road and at the barriers and the trains
// wherever the level has them then.

#include <benchmark/benchmark.h>

#include "../DrawFrames.h"

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/settings/MemorySettings.h"
#include "game/economy/LevelSelection.h"
#include "game/traffic/TrafficBot.h"
#include "support/ShippedScene.h"

namespace {

// What a frame costs before anything is drawn, in the same context and size, to measure against.
void TrafficEmptyFrame(benchmark::State& state) {
    engine::World world;
    engine::Screen screen;
    world.setService<engine::Screen>(&screen);
    bench::drawFrames(state, world);
}
BENCHMARK(TrafficEmptyFrame)->Unit(benchmark::kMillisecond);

void TrafficLevelFrame(benchmark::State& state) {
    engine::MemorySettings store;
    engine::World world;
    game::LevelSelection::CurrentTrafficLevel = static_cast<int>(state.range(0));
    auto& scenes = testsupport::installShippedServices(world, store);
    game::TrafficBot::install(world);
    scenes.loadNow("Traffic");
    for (int frame = 0; frame < 20 * 60; ++frame) world.step(1.0f / 60);
    game::LevelSelection::CurrentTrafficLevel = 0;
    bench::drawFrames(state, world);
}
BENCHMARK(TrafficLevelFrame)->Arg(0)->Arg(4)->Arg(9)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace
