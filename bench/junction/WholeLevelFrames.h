#pragma once
// Every frame of a whole bot-played level, timed one by one in CPU time, for the modes' level
// benchmarks: "mean_us", "p99_us" and "worst_us" over the level's frames, "load_ms" for the scene
// load before them (and "load_faults", the page faults it took), and "allocs_per_frame", the heap
// allocations of an average frame once play has settled (after the first second).
//
// A Run is made from the benchmark's argument (the level), loads its scene, and offers
// loadSeconds, loadPageFaults, frames, step(), over() and won().

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "../AllocationCount.h"
#include "../ThreadClock.h"

namespace bench {

template <class Run>
void wholeLevelFrames(benchmark::State& state, std::size_t mostFrames) {
    constexpr long long settled = 60;
    std::vector<double> frameUs;
    double loadMs = 0;
    double loadFaults = 0;
    std::uint64_t steadyAllocations = 0;
    long long steadyFrames = 0;
    for (auto _ : state) {
        Run run(static_cast<int>(state.range(0)));
        loadMs += run.loadSeconds * 1e3;
        loadFaults += double(run.loadPageFaults);
        frameUs.reserve(frameUs.size() + mostFrames);
        while (!run.over()) {
            const std::uint64_t allocationsBefore = allocationCount();
            const double begin = threadSeconds();
            run.step();
            const double end = threadSeconds();
            const std::uint64_t allocations = allocationCount() - allocationsBefore;
            frameUs.push_back((end - begin) * 1e6);
            if (run.frames > settled) {
                steadyAllocations += allocations;
                ++steadyFrames;
            }
        }
        if (!run.won()) state.SkipWithError("the bot did not complete the level");
    }
    if (frameUs.empty()) return;
    double total = 0;
    for (double us : frameUs) total += us;
    std::sort(frameUs.begin(), frameUs.end());
    state.counters["mean_us"] = total / double(frameUs.size());
    state.counters["p99_us"] = frameUs[std::min(frameUs.size() - 1, frameUs.size() * 99 / 100)];
    state.counters["worst_us"] = frameUs.back();
    state.counters["load_ms"] = loadMs / double(state.iterations());
    state.counters["load_faults"] = loadFaults / double(state.iterations());
    state.counters["allocs_per_frame"] =
        steadyFrames ? double(steadyAllocations) / double(steadyFrames) : 0.0;
}

}  // namespace bench
