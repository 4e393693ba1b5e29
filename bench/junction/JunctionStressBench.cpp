// Many junction trains at once: the shipped two-wagon train (three carts riding the rails, each a
// kinematic body, the locomotive's engine and collision sensor, its livery and boost) copied onto
// loops of rail of its own, each loop with a green signal whose stop zone every train runs through.
// "us_per_train" is the cost of one physics step (a frame of exactly one fixed step) over the
// number of trains, in CPU time (ThreadClock.h).
//
// StressJunctionTrainsColdCache steps ten railways of N trains in turn, so each step finds the cache
// filled by the other nine: the cost of a step of N trains run from memory, which is what a step
// of ten times as many trains pays, to tell the growth that is the cache from the step's own.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../ThreadClock.h"
#include "StepInTurn.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneLoader.h"
#include "game/junction/AiTrainStop.h"
#include "game/junction/Signal_Train.h"
#include "game/junction/TestTractSet.h"
#include "game/rail/Track.h"
#include "support/ShippedScene.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kStraight = 20;
constexpr float kRadius = 12;
constexpr float kSpacing = 50;  // loops never touch each other

struct Railway {
    engine::World world;
    std::size_t trains = 0;

    explicit Railway(int count) {
        engine::Physics::install(world);
        engine::SceneLoader loader(testsupport::shippedContent());
        engine::LoadErrors errors;
        const engine::Prefab train = loader.prefab("junction/Train2", errors);
        if (!train) return;
        const int perRow = int(std::ceil(std::sqrt(double(count))));
        for (int i = 0; i < count; ++i) {
            const Vec3 corner{float(i % perRow) * kSpacing, 0, float(i / perRow) * kSpacing};
            game::Track& first = loop(corner);
            stopZone(corner + Vec3(kStraight + 2 * kRadius, 0, kStraight * 0.5f));
            GameObject& point = world.create("SpawnPoint");
            // Spread round their loops, so every step has the same mix of trains on straights, in
            // bends and in the stop zones.
            const float along = kStraight * float(std::fmod(double(i) * 0.6180339887, 1.0));
            point.transform.setPosition(corner + Vec3(0, 0, along));
            GameObject* copy = world.instantiate(train);
            if (!copy) return;
            auto* placing = copy->getComponent<game::TestTractSet>();
            placing->SpawnPoint = &point;
            placing->FirstTrack = &first;
            copy->setActive(true);
            ++trains;
        }
        // The carts find their rails and set off.
        for (int i = 0; i < 60; ++i) world.step(engine::Time::fixedDeltaTime);
    }

    // Four straights joined by four right-hand quarter circles, starting at `corner` heading +z.
    game::Track& loop(const Vec3& corner) {
        GameObject& rails = world.create("Loop");
        std::vector<game::Track*> pieces;
        Vec3 at = corner;
        for (int side = 0; side < 4; ++side) {
            const float yaw = 90.0f * float(side);
            const Vec3 ahead{std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
            const Vec3 right{std::cos(glm::radians(yaw)), 0, -std::sin(glm::radians(yaw))};
            for (const bool bend : {false, true}) {
                GameObject& o = world.create(bend ? "Arc" : "Straight", &rails);
                o.transform.setPosition(at);
                o.transform.setEulerAngles(Vec3(0, yaw, 0));
                auto& t = o.addComponent<game::Track>();
                t.acceleration = {12.0f, 1.5f, game::DriveDirection::Forward};
                if (bend) {
                    t.shape = game::TrackShape::Arc;
                    t.radius = kRadius;
                    t.angle = 90;
                    at += (ahead + right) * kRadius;
                } else {
                    t.length = kStraight;
                    at += ahead * kStraight;
                }
                pieces.push_back(&t);
            }
        }
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            pieces[i]->NextTrack = pieces[(i + 1) % pieces.size()];
            pieces[(i + 1) % pieces.size()]->PrevTrack = pieces[i];
        }
        return *pieces.front();
    }

    // A green signal's stop zone across the loop's third straight, which runs back along -z.
    void stopZone(const Vec3& at) {
        GameObject& signal = world.create("Signal");
        auto& light = signal.addComponent<game::Signal_Train>();
        light.RedLight = &signal.addChild("Red");
        light.GreenLight = &signal.addChild("Green");
        GameObject& zone = world.create("StopZone");
        zone.transform.setPosition(at + Vec3(0, 1, 0));
        auto& box = zone.addComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {3, 3, 2};
        zone.addComponent<game::AiTrainStop>().Train_Signal = &light;
    }
};

// One frame of exactly one fixed step; its CPU time in seconds.
double timedStep(Railway& railway) {
    const double begin = bench::threadSeconds();
    railway.world.step(engine::Time::fixedDeltaTime);
    return bench::threadSeconds() - begin;
}

void report(benchmark::State& state, double seconds, std::size_t trains, const char* label) {
    state.counters["us_per_train"] = seconds * 1e6 / double(state.iterations()) / double(trains);
    state.counters["step_ms"] = seconds * 1e3 / double(state.iterations());
    state.SetLabel(label);
}

void StressJunctionTrains(benchmark::State& state) {
    Railway railway(int(state.range(0)));
    if (railway.trains != std::size_t(state.range(0)))
        return state.SkipWithError("the train template did not load");
    double seconds = 0;
    for (auto _ : state) seconds += timedStep(railway);
    report(state, seconds, railway.trains, "per physics step");
}
BENCHMARK(StressJunctionTrains)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void StressJunctionTrainsColdCache(benchmark::State& state) {
    constexpr std::size_t railwayCount = 10;  // 10 x 1,000 trains: several times the cache
    std::vector<std::unique_ptr<Railway>> railways;
    for (std::size_t i = 0; i < railwayCount; ++i)
        railways.push_back(std::make_unique<Railway>(int(state.range(0))));
    report(state, bench::stepInTurn(state, railways, timedStep), railways.front()->trains,
           "per physics step, cache cold");
}
BENCHMARK(StressJunctionTrainsColdCache)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
