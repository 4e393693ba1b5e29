// A pool of 1,000 vehicles, each a box renderer with a wheel and a trigger collider, all taken and
// all given back every frame: what switching pooled objects on and off costs, draw lists and
// physics included, beside a frame of the same world that switches nothing.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kPooled = 1000;

struct Fleet {
    engine::World world;
    engine::GameObject original{"Vehicle"};
    std::unique_ptr<engine::ObjectPool> pool;
    Fleet() {
        engine::Physics::install(world);
        original.addComponent<engine::MeshRenderer>();
        original.addComponent<engine::BoxCollider>().isTrigger = true;
        original.addChild("Wheel").addComponent<engine::MeshRenderer>().shape = engine::MeshShape::Cylinder;
        pool = std::make_unique<engine::ObjectPool>(world, original, kPooled);
        // Apart, as vehicles on a road are: their triggers touch nothing.
        for (std::size_t i = 0; i < pool->objects().size(); ++i)
            pool->objects()[i]->transform.setPosition({4.0f * static_cast<float>(i), 0, 0});
    }
};

void PoolTakeAndGiveBackEachFrame(benchmark::State& state) {
    Fleet fleet;
    std::vector<engine::GameObject*> out;
    out.reserve(kPooled);
    for (auto _ : state) {
        for (int i = 0; i < kPooled; ++i) out.push_back(fleet.pool->take());
        fleet.world.step(kFrame);
        for (engine::GameObject* o : out) fleet.pool->giveBack(*o);
        out.clear();
        fleet.world.step(kFrame);
    }
    if (!engine::DrawList::install(fleet.world).meshes().empty())
        state.SkipWithError("a renderer stayed listed");
    state.SetItemsProcessed(state.iterations() * kPooled);
}
BENCHMARK(PoolTakeAndGiveBackEachFrame)->Unit(benchmark::kMicrosecond);

// The same two frames with the whole fleet out all along.
void PoolAllOutTwoFrames(benchmark::State& state) {
    Fleet fleet;
    for (int i = 0; i < kPooled; ++i) fleet.pool->take();
    for (auto _ : state) {
        fleet.world.step(kFrame);
        fleet.world.step(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kPooled);
}
BENCHMARK(PoolAllOutTwoFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
