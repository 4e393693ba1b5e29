// Cost of the 3D physics step with many kinematic colliders crossing trigger volumes, and of
// raycasts against such a scene. Goals (release build): a step under 1 ms.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// A row of trigger volumes along x, one every 2 m, and as many kinematic carts on a parallel
// line that slides through them.
struct Yard {
    explicit Yard(int count) : physics(Physics::install(world)) {
        for (int i = 0; i < count; ++i) {
            GameObject& volume = world.create("Volume");
            volume.transform.setPosition({i * 2.0f, 0, (i % 10) * 2.0f});
            volume.addComponent<BoxCollider>().isTrigger = true;
            GameObject& cart = world.create("Cart");
            cart.transform.setPosition({i * 2.0f, 0, (i % 10) * 2.0f});
            cart.addComponent<Rigidbody>().isKinematic = true;
            cart.addComponent<BoxCollider>().size = {0.8f, 0.8f, 0.8f};
            carts.push_back(&cart);
        }
    }
    void moveCarts(float offset) {
        for (GameObject* cart : carts) {
            Vec3 p = cart->transform.localPosition;
            cart->transform.localPosition = {p.x - lastOffset + offset, p.y, p.z};
        }
        lastOffset = offset;
    }

    World world;
    Physics& physics;
    std::vector<GameObject*> carts;
    float lastOffset = 0;
};

void KinematicCartsThroughTriggers(benchmark::State& state) {
    Yard yard(int(state.range(0)));
    float offset = 0;
    for (auto _ : state) {
        offset += 0.1f;  // 5 m/s at 0.02 s a step: every cart crosses a volume edge now and then
        if (offset > 4) offset = 0;
        yard.moveCarts(offset);
        yard.world.step(Time::fixedDeltaTime);  // exactly one fixed step
    }
    state.SetLabel("per fixed step");
}
BENCHMARK(KinematicCartsThroughTriggers)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void RaycastsPerStep(benchmark::State& state) {
    Yard yard(1000);
    yard.world.step(Time::fixedDeltaTime);
    const int rays = int(state.range(0));
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < rays; ++i) {
            const float x = float(i % 2000);
            if (yard.physics.raycast({x, 5, float(i % 20)}, {0, -1, 0}, 10)) ++hits;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetLabel("per batch of rays");
}
BENCHMARK(RaycastsPerStep)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
