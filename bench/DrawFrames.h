#pragma once
// Draws a world's frame offscreen at 1280x720 for as long as the benchmark runs, each frame up to
// the GPU finishing (read-back excluded), in the one renderer every frame measured shares, so
// each is drawn in the same context and settings; then reports what the frame asks of the
// rasteriser: draw calls, triangles sent and the fragments that passed the depth test for each
// pixel of the picture (each sample counted a sample's share of a pixel).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.h"
#include "engine/draw/OffscreenRenderer.h"
#include "support/SharedRenderer.h"

namespace bench {

inline void drawFrames(benchmark::State& state, engine::World& world) {
    std::string why;
    engine::OffscreenRenderer* renderer = testsupport::sharedRenderer(why);
    if (!renderer) return state.SkipWithError(why.c_str());
    for (auto _ : state) {
        if (!renderer->draw(world, 1280, 720, why)) return state.SkipWithError(why.c_str());
        renderer->finish();
    }
    const engine::FrameCounts counts = renderer->countFrame(world);
    state.counters["drawCalls"] = renderer->stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer->stats().triangles);
    state.counters["fragmentsPerPixel"] = counts.fragmentsPerPixel;
    state.counters["samples"] = counts.samples;
    state.SetLabel(renderer->description() + (renderer->software() ? ", software" : ""));
}

}  // namespace bench
