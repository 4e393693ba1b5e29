#pragma once
// The two ways a stress benchmark steps its scene: one scene again and again, its walks finding
// the cache warm, and ten scenes in turn, each step finding the cache filled by the other nine, as
// a large scene's step finds it filled by its own earlier walks. Both time one step in CPU time
// and return the seconds the steps took.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace bench {

template <class Scene, class Step>
double stepWarm(benchmark::State& state, Step timedStep) {
    Scene scene(int(state.range(0)));
    double seconds = 0;
    for (auto _ : state) seconds += timedStep(scene);
    return seconds;
}

template <class Scene, class Step>
double stepColdInTurn(benchmark::State& state, Step timedStep) {
    constexpr std::size_t sceneCount = 10;  // 10 x 1,000: several times the cache
    std::vector<std::unique_ptr<Scene>> scenes;
    for (std::size_t i = 0; i < sceneCount; ++i)
        scenes.push_back(std::make_unique<Scene>(int(state.range(0))));
    double seconds = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        seconds += timedStep(*scenes[next]);
        next = (next + 1) % sceneCount;
    }
    return seconds;
}

}  // namespace bench
