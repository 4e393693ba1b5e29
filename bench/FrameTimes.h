#pragma once
// The frames of whole levels played by a bot, each timed on its own: what they report as
// "mean_us", "p99_us" and "worst_us", with "load_ms" and "allocs_per_frame" (the heap allocations
// of an average frame once play has settled).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "AllocationCount.h"
#include "ThreadClock.h"

namespace bench {

struct FrameTimes {
    std::vector<double> frameUs;
    double loadMs = 0;
    std::uint64_t steadyAllocations = 0;
    long long steadyFrames = 0;

    // Runs one frame, timing it in CPU time; a settled frame's allocations are counted.
    template <class Step>
    void time(Step&& step, bool settled) {
        const std::uint64_t allocationsBefore = allocationCount();
        const double begin = threadSeconds();
        step();
        const double end = threadSeconds();
        frameUs.push_back((end - begin) * 1e6);
        if (!settled) return;
        steadyAllocations += allocationCount() - allocationsBefore;
        ++steadyFrames;
    }

    void report(benchmark::State& state) {
        if (frameUs.empty()) return;
        double total = 0;
        for (double us : frameUs) total += us;
        std::sort(frameUs.begin(), frameUs.end());
        state.counters["mean_us"] = total / double(frameUs.size());
        state.counters["p99_us"] = frameUs[std::min(frameUs.size() - 1, frameUs.size() * 99 / 100)];
        state.counters["worst_us"] = frameUs.back();
        state.counters["load_ms"] = loadMs / double(state.iterations());
        state.counters["allocs_per_frame"] =
            steadyFrames ? double(steadyAllocations) / double(steadyFrames) : 0.0;
    }
};

}  // namespace bench
