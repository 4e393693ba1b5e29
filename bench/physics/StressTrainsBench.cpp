// Many trains at once: each of three kinematic carts with a box collider, driven round its own loop
// (so every cart turns every step) and through a trigger volume on that loop, as career trains
// run through their zones. "us_per_train" is the cost of one fixed step over the number of trains;
// it should stay flat as the count grows. 20,000 shows the growth once the scene is far past the
// processor's cache, as 10,000 already is. Timed in CPU time (see ThreadClock.h).
//
// StressTrainsColdCache tells what memory costs from what the step does: ten railways of N trains
// are stepped in turn, so each step finds the cache filled by the other nine, as a large scene's
// step finds it filled by the step's own earlier walks. The same work as StressTrains/N, read
// from memory instead of cache.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "../Stress.h"
#include "../ThreadClock.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kLoopRadius = 20;
constexpr float kLoopLength = 2 * std::numbers::pi_v<float> * kLoopRadius;
constexpr float kLoopSpacing = 50;  // loops never touch each other
constexpr float kCartGap = 6;       // along the loop, as coupled carts
constexpr float kSpeed = 15;        // m/s

struct Train {
    Vec2 centre;
    float along = 0;  // metres round the loop
    std::vector<GameObject*> carts;
};

struct Railway {
    explicit Railway(int count) {
        Physics::install(world);
        const int perRow = int(std::ceil(std::sqrt(double(count))));
        for (int i = 0; i < count; ++i) {
            Train train;
            train.centre = {float(i % perRow) * kLoopSpacing, float(i / perRow) * kLoopSpacing};
            // Spread evenly round the loop (steps of the golden ratio), so that every step has the
            // same mix of carts turning, crossing each other's bounds and in their zones, and a
            // step costs the same whichever steps are timed. In seven phases over less than half
            // the loop, a hundred timed steps of 10,000 trains and thousands of 1,000 saw
            // different parts of it, and windows of 100 steps of one run differed by up to 2x.
            train.along = kLoopLength * float(std::fmod(double(i) * 0.6180339887, 1.0));
            GameObject& zone = world.create("Zone");
            zone.transform.setPosition({train.centre.x + kLoopRadius, 0, train.centre.y});
            auto& volume = zone.addComponent<BoxCollider>();
            volume.isTrigger = true;
            volume.size = {6, 4, 6};
            GameObject& root = world.create("Train");
            for (int c = 0; c < 3; ++c) {
                GameObject& cart = root.addChild("Cart");
                auto& body = cart.addComponent<Rigidbody>();
                body.isKinematic = true;
                body.useGravity = false;
                cart.addComponent<BoxCollider>().size = {2.5f, 3, 5};
                train.carts.push_back(&cart);
            }
            trains.push_back(train);
        }
        drive(0);
        world.step(Time::fixedDeltaTime);
    }

    // Where the cart pose writes of a track follower put each cart: on the loop, facing along it.
    void drive(float dt) {
        for (Train& train : trains) {
            train.along += kSpeed * dt;
            for (std::size_t c = 0; c < train.carts.size(); ++c) {
                const float angle = (train.along - float(c) * kCartGap) / kLoopRadius;
                const Vec3 at{train.centre.x + kLoopRadius * std::cos(angle), 0,
                              train.centre.y + kLoopRadius * std::sin(angle)};
                const Vec3 facing{-std::sin(angle), 0, std::cos(angle)};
                Transform& t = train.carts[c]->transform;
                t.setPosition(at);
                t.setRotation(glm::quatLookAtLH(facing, Vec3(0, 1, 0)));
            }
        }
    }

    World world;
    std::vector<Train> trains;
};

// One fixed step as the game drives it; its CPU time in seconds.
double timedStep(Railway& railway) {
    const double begin = bench::threadSeconds();
    railway.drive(Time::fixedDeltaTime);
    railway.world.step(Time::fixedDeltaTime);  // exactly one fixed step
    return bench::threadSeconds() - begin;
}

void report(benchmark::State& state, double seconds, const char* label) {
    state.counters["us_per_train"] = seconds * 1e6 / double(state.iterations()) / double(state.range(0));
    state.SetLabel(label);
}

void StressTrains(benchmark::State& state) {
    report(state, bench::stepWarm<Railway>(state, timedStep), "per fixed step");
}
BENCHMARK(StressTrains)->Arg(100)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void StressTrainsColdCache(benchmark::State& state) {
    report(state, bench::stepColdInTurn<Railway>(state, timedStep), "per fixed step, cache cold");
}
BENCHMARK(StressTrainsColdCache)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
