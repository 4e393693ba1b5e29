// The engine's cost per frame: update hooks through World::step against calling the same
// components directly, and components without hooks against an empty world.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Enough work in update that the call cannot be optimised away.
class Ticker : public engine::Component {
public:
    void update() override { ticks_ += 1; }
    long long ticks() const { return ticks_; }

private:
    long long ticks_ = 0;
};

class Idle : public engine::Component {};

template <class T>
std::vector<T*> populate(engine::World& world, int count) {
    std::vector<T*> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) out.push_back(&world.create("Object").addComponent<T>());
    world.step(kFrame);  // start runs now, not inside the measured frames
    return out;
}

void WorldStepWithUpdateHooks(benchmark::State& state) {
    engine::World world;
    const auto tickers = populate<Ticker>(world, static_cast<int>(state.range(0)));
    for (auto _ : state) world.step(kFrame);
    benchmark::DoNotOptimize(tickers.front()->ticks());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WorldStepWithUpdateHooks)->Arg(10'000);

// The floor: one virtual call per component on the same objects, nothing else.
void BareLoopOfVirtualCalls(benchmark::State& state) {
    engine::World world;
    const auto tickers = populate<Ticker>(world, static_cast<int>(state.range(0)));
    const std::vector<engine::Component*> components(tickers.begin(), tickers.end());
    for (auto _ : state) {
        for (engine::Component* c : components) c->update();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(tickers.front()->ticks());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BareLoopOfVirtualCalls)->Arg(10'000);

void WorldStepWithoutHooks(benchmark::State& state) {
    engine::World world;
    populate<Idle>(world, static_cast<int>(state.range(0)));
    for (auto _ : state) world.step(kFrame);
}
BENCHMARK(WorldStepWithoutHooks)->Arg(100'000);

void WorldStepEmpty(benchmark::State& state) {
    engine::World world;
    world.step(kFrame);
    for (auto _ : state) world.step(kFrame);
}
BENCHMARK(WorldStepEmpty);

}  // namespace
