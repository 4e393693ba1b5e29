// Many road vehicles at once, each as a traffic level's: a path follower driving a loop road at 5
// units a second, its forward ray cast every frame against the vehicles' layer, its body and its
// sensor trigger volumes, four turning wheels. Twenty vehicles share each square loop, 8 apart, so
// the rays find the one in front now and then and the sensors meet at the corners. "us_per_vehicle"
// is the cost of one frame holding one fixed step, over the number of vehicles; it should stay flat
// as the count grows. Timed in CPU time (see ThreadClock.h).
//
// StressTrafficColdCache steps ten roads of N vehicles in turn, so each step finds the cache filled
// by the other nine, as a large scene's step finds it filled by its own earlier walks: the same
// work as StressTraffic/N, read from memory instead of cache.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../Stress.h"
#include "../ThreadClock.h"
#include "engine/core/World.h"
#include "engine/path/PathFollower.h"
#include "engine/path/WaypointPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/traffic/AiDetector.h"
#include "game/traffic/VehControl.h"

using namespace engine;

namespace {

constexpr int kPerLoop = 20;
constexpr float kSide = 40;         // a loop is a square this long a side: 160 round, 8 per vehicle
constexpr float kLoopSpacing = 70;  // loops never touch each other
constexpr int kWaypointsPerSide = 10;

struct Road {
    explicit Road(int count) {
        Physics::install(world);
        const int loops = (count + kPerLoop - 1) / kPerLoop;
        const int perRow = int(std::ceil(std::sqrt(double(loops))));
        for (int l = 0; l < loops; ++l) {
            const Vec3 corner{float(l % perRow) * kLoopSpacing, 0, float(l / perRow) * kLoopSpacing};
            auto& path = loop("Loop", corner);
            for (int v = 0; v < kPerLoop && int(vehicles.size()) < count; ++v) vehicle(path, v * 2);
        }
        for (int i = 0; i < 3; ++i) world.step(Time::fixedDeltaTime);
    }

    WaypointPath& loop(const char* name, const Vec3& corner) {
        GameObject& object = world.create(name);
        auto& path = object.addComponent<WaypointPath>();
        const Vec3 sides[4] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
        Vec3 at = corner;
        for (const Vec3& side : sides)
            for (int k = 0; k < kWaypointsPerSide; ++k) {
                object.addChild("P").transform.setPosition(at);
                at += side * (kSide / kWaypointsPerSide);
            }
        return path;
    }

    void vehicle(WaypointPath& path, int startPoint) {
        GameObject& object = world.create("Car");
        object.setActive(false);
        object.tag = "TrafficCar";
        object.layer = game::VehControl::vehicleLayer;
        auto& follower = object.addComponent<PathFollower>();
        follower.loop = true;
        follower.setStartPoint(startPoint);
        auto& body = object.addComponent<BoxCollider>();
        body.isTrigger = true;
        body.size = {1.8f, 1.4f, 4.2f};
        body.center = {0, 0.7f, 0};
        auto& car = object.addComponent<game::VehControl>();
        car.SP = &follower;
        car.path = &path;
        car.detectLayers = 1 << game::VehControl::vehicleLayer;
        car.RayLength = 2.6f;
        car.RayPoint = &object.addChild("RayPoint");
        car.RayPoint->transform.localPosition = {0, 0.8f, 2.25f};
        car.MainObject = &object.addChild("Body");
        car.DestroyedObj = &object.addChild("Wreck");
        car.DestroyedObj->setActive(false);
        for (int w = 0; w < 4; ++w) car.Wheels.emplace_back(&object.addChild("Wheel"));
        GameObject& sensor = object.addChild("Sensor");
        auto& ahead = sensor.addComponent<BoxCollider>();
        ahead.isTrigger = true;
        ahead.size = {1.4f, 1.2f, 1.0f};
        ahead.center = {0, 0.8f, 2.8f};
        sensor.addComponent<game::AiDetector>().VSc = &car;
        object.setActive(true);
        vehicles.push_back(&object);
    }

    World world;
    std::vector<GameObject*> vehicles;
};

// One frame holding exactly one fixed step, as a traffic level runs it; its CPU time in seconds.
double timedStep(Road& road) {
    const double begin = bench::threadSeconds();
    road.world.step(Time::fixedDeltaTime);
    return bench::threadSeconds() - begin;
}

void report(benchmark::State& state, double seconds, const char* label) {
    const double perStep = seconds / double(state.iterations());
    state.counters["us_per_vehicle"] = perStep * 1e6 / double(state.range(0));
    state.counters["step_ms"] = perStep * 1e3;
    state.SetLabel(label);
}

void StressTraffic(benchmark::State& state) {
    report(state, bench::stepWarm<Road>(state, timedStep), "per frame with one fixed step");
}
BENCHMARK(StressTraffic)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void StressTrafficColdCache(benchmark::State& state) {
    report(state, bench::stepColdInTurn<Road>(state, timedStep), "per frame with one fixed step, cache cold");
}
BENCHMARK(StressTrafficColdCache)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
