#pragma once
// Stepping several worlds of the same work in turn, one step each per iteration, so each step
// finds the cache filled by the others: what the step costs read from memory instead of cache.
// Returns the CPU seconds of the steps; `step` times one.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace bench {

template <class World, class Step>
double stepInTurn(benchmark::State& state, std::vector<std::unique_ptr<World>>& worlds, Step step) {
    double seconds = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        seconds += step(*worlds[next]);
        next = (next + 1) % worlds.size();
    }
    return seconds;
}

}  // namespace bench
