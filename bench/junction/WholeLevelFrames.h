#pragma once
// Every frame of a whole bot-played level, timed one by one in CPU time, for the modes' level
// benchmarks: FrameTimes' counters over the level's frames, with "load_faults", the page faults the
// scene load took. Play counts as settled after the first second.
//
// A Run is made from the benchmark's argument (the level), loads its scene, and offers
// loadSeconds, loadPageFaults, frames, step(), over() and won().

#include <benchmark/benchmark.h>

#include <cstddef>

#include "../FrameTimes.h"

namespace bench {

template <class Run>
void wholeLevelFrames(benchmark::State& state, std::size_t mostFrames) {
    constexpr long long settled = 60;
    FrameTimes times;
    double loadFaults = 0;
    for (auto _ : state) {
        Run run(static_cast<int>(state.range(0)));
        times.loadMs += run.loadSeconds * 1e3;
        loadFaults += double(run.loadPageFaults);
        times.frameUs.reserve(times.frameUs.size() + mostFrames);
        while (!run.over()) times.time([&] { run.step(); }, run.frames >= settled);
        if (!run.won()) state.SkipWithError("the bot did not complete the level");
    }
    if (times.frameUs.empty()) return;
    times.report(state);
    state.counters["load_faults"] = loadFaults / double(state.iterations());
}

}  // namespace bench
