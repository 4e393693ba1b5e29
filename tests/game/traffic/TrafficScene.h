#pragma once
// A traffic level built in code: the controller with a small level table, straight entry points and
// one side entry on their own paths, a pool of vehicles that drive them, three trains and the
// panels, in a world with physics, tweens, a memory store and analytics. Nothing runs until the
// test steps the world, so a test can call the controller's operations one by one first.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/path/PathFollower.h"
#include "engine/path/WaypointPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/MemorySettings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/Loading.h"
#include "game/traffic/SpawnPoint.h"
#include "game/traffic/TrafficManager.h"
#include "game/traffic/Traincontrol.h"
#include "game/traffic/VehControl.h"
#include "support/AnalyticsReady.h"
#include "support/StepFrames.h"

namespace testsupport {

class TrafficScene {
public:
    static constexpr int vehicleCount = 4;
    static constexpr int trainCount = 3;
    // Vehicles, barrier arms and what a vehicle's ray halts for.
    static constexpr int barrierLayer = 12;
    static constexpr int detect = (1 << barrierLayer) | (1 << game::VehControl::vehicleLayer);

    engine::MemorySettings store;
    engine::World world;
    game::TrafficManager* level = nullptr;
    std::vector<game::SpawnPoint*> straight, all;
    std::vector<game::VehControl*> vehicles;
    std::vector<game::Traincontrol*> trains;
    engine::GameObject *trainsParent = nullptr, *carsParent = nullptr, *sounds = nullptr;
    engine::GameObject *completedPanel = nullptr, *failedPanel = nullptr, *pausePanel = nullptr,
                       *rateUsPanel = nullptr, *unlockPanel = nullptr, *junctionLoading = nullptr;
    game::Loading* loading = nullptr;

    TrafficScene() {
        world.setService<engine::SettingsStore>(&store);
        engine::Platform::install(world);
        engine::Physics::install(world);
        engine::Tweens::install(world);
        engine::Audio::install(world, engine::AudioBackend::Silent);
        engine::SceneManager::install(world, ".", {"MainMenu", "Traffic"});
        testsupport::readyAnalytics(world);

        // Set up asleep: the controller makes its vehicles from the pools when it wakes.
        engine::GameObject& root = world.create("TrafficManager");
        root.setActive(false);
        level = &root.addComponent<game::TrafficManager>();
        level->isTestMode = true;
        level->Levels.resize(16);
        for (auto& entry : level->Levels) entry.TotalCarsToCross = 3;

        // Two straight entries 40 apart along x, each driving +z; a side entry beside them.
        for (int i = 0; i < 3; ++i) {
            game::SpawnPoint& point = entryPoint("Entry" + std::to_string(i), float(i) * 40);
            (i < 2 ? straight : all).push_back(&point);
        }
        all.insert(all.begin(), straight.begin(), straight.end());
        for (auto* point : straight) level->Straight_Points.emplace_back(point);
        for (auto* point : all) level->AllPoints.emplace_back(point);

        carsParent = &world.create("Vehicles");
        level->VehiclePools.push_back({&vehicle("Car").gameObject(), vehicleCount});

        trainsParent = &world.create("Trains");
        for (const char* name : {"P1r", "P1l", "P2r", "P2l"}) line(name);
        level->P1r = path("P1r");
        level->P1l = path("P1l");
        level->P2r = path("P2r");
        level->P2l = path("P2l");
        level->T1_IndicatorLeft = &hidden("T1Left");
        level->T1_IndicatorRight = &hidden("T1Right");
        level->T2_IndicatorLeft = &hidden("T2Left");
        level->T2_IndicatorRight = &hidden("T2Right");
        for (int i = 0; i < trainCount; ++i) trains.push_back(&train("Train" + std::to_string(i)));
        for (auto* t : trains) level->AllTrains.emplace_back(t);

        sounds = &root.addChild("AllSounds");
        level->AllSounds = sounds;
        level->TrainsParent = trainsParent;
        level->AiCarsParent = carsParent;
        level->ObjectiveShow = &world.create("Objective").addComponent<engine::Text>();
        level->LevelNumber = &world.create("LevelNumber").addComponent<engine::Text>();
        level->LevelFiller = &world.create("Filler").addComponent<engine::Image>();
        completedPanel = &panel("LevelCompleted", &level->LevelCompletedPanel);
        failedPanel = &panel("LevelFailed", &level->LevelFailedPanel);
        pausePanel = &panel("Pause", &level->PausePanel);
        rateUsPanel = &hidden("RateUs");
        unlockPanel = &hidden("UnlockThirdM");
        junctionLoading = &hidden("JunctionLoading");
        level->RateUsPanel = rateUsPanel;
        level->UnlockThirdMPanel = unlockPanel;
        level->JunctionLoadingPanel = junctionLoading;
        engine::GameObject& loadingPanel = hidden("Loading");
        loading = &loadingPanel.addComponent<game::Loading>();
        level->LoadingPanel = loading;
        level->FirstIndicator = &hidden("FirstIndicator");
        level->SecondIndicator = &hidden("SecondIndicator");
        root.setActive(true);
        for (const auto& follower : level->TrafficCars)
            vehicles.push_back(follower->gameObject().getComponent<game::VehControl>());
    }

    // Seconds of game time at 60 frames per second.
    void run(float seconds) { stepFrames(world, static_cast<int>(seconds * 60 + 0.5f)); }

    engine::GameObject& hidden(const std::string& name) {
        engine::GameObject& object = world.create(name);
        object.setActive(false);
        return object;
    }

    int vehiclesOnTheRoad() const {
        int n = 0;
        for (const auto* car : vehicles) n += car->gameObject().activeSelf() ? 1 : 0;
        return n;
    }

    // A volume vehicles and trains meet, with the given tag.
    engine::GameObject& volume(const std::string& name, const std::string& tag, const engine::Vec3& at,
                               const engine::Vec3& size = {4, 4, 1}) {
        engine::GameObject& object = world.create(name);
        object.tag = tag;
        object.transform.setPosition(at);
        auto& box = object.addComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = size;
        return object;
    }

    // An arm across the straight road of entry 0, on the barrier layer.
    engine::GameObject& blocker(float z, int layer = barrierLayer) {
        engine::GameObject& arm = volume("Arm", "Untagged", {0, 1, z}, {4, 2, 0.4f});
        arm.layer = layer;
        return arm;
    }

private:
    engine::WaypointPath* path(const std::string& name) {
        engine::GameObject* object = world.findPath(name, true);
        return object ? object->getComponent<engine::WaypointPath>() : nullptr;
    }

    engine::GameObject& line(const std::string& name) {
        engine::GameObject& object = world.create(name);
        object.addComponent<engine::WaypointPath>();
        const float from = name.back() == 'r' ? -200.0f : 200.0f;
        const float z = name[1] == '1' ? 100.0f : 110.0f;
        object.addChild("From").transform.setPosition({from, 0, z});
        object.addChild("To").transform.setPosition({-from, 0, z});
        return object;
    }

    // An entry point at x on a road running from z = -60 to z = 60; the point's path is its road.
    game::SpawnPoint& entryPoint(const std::string& name, float x) {
        engine::GameObject& road = world.create(name + "Road");
        road.addComponent<engine::WaypointPath>();
        road.addChild("Start").transform.setPosition({x, 0, -60});
        road.addChild("End").transform.setPosition({x, 0, 60});
        engine::GameObject& object = world.create(name);
        object.transform.setPosition({x, 0, -60});
        auto& volumeBox = object.addComponent<engine::BoxCollider>();
        volumeBox.isTrigger = true;
        volumeBox.size = {3, 2, 6};
        auto& point = object.addComponent<game::SpawnPoint>();
        point.path = road.getComponent<engine::WaypointPath>();
        return point;
    }

    // The original of the pooled vehicles, put away outside the road.
    game::VehControl& vehicle(const std::string& name) {
        engine::GameObject& object = world.create(name);
        // Put away before its components come, so none of them starts until the feed takes it.
        object.setActive(false);
        object.tag = "TrafficCar";
        object.layer = game::VehControl::vehicleLayer;
        auto& follower = object.addComponent<engine::PathFollower>();
        auto& body = object.addComponent<engine::BoxCollider>();
        body.isTrigger = true;
        body.size = {2, 1.5f, 4};
        body.center = {0, 0.75f, 0};
        auto& car = object.addComponent<game::VehControl>();
        car.SP = &follower;
        car.detectLayers = detect;
        car.RayLength = 2.5f;
        car.RayPoint = &object.addChild("RayPoint");
        car.RayPoint->transform.localPosition = {0, 0.8f, 2.1f};
        car.MainObject = &object.addChild("Body");
        car.DestroyedObj = &object.addChild("Wreck");
        car.DestroyedObj->setActive(false);
        car.Wheels = {&object.addChild("Wheel")};
        auto& accident = object.addComponent<engine::AudioSource>();
        accident.clip = "crash";
        accident.playOnAwake = false;
        car.Accident = &accident;
        return car;
    }

    game::Traincontrol& train(const std::string& name) {
        engine::GameObject& object = world.create(name, trainsParent);
        object.setActive(false);
        object.tag = "Player";
        auto& follower = object.addComponent<engine::PathFollower>();
        follower.speed = 20;
        auto& t = object.addComponent<game::Traincontrol>();
        t.Sp = &follower;
        return t;
    }

    engine::GameObject& panel(const std::string& name, engine::Ref<engine::Image>* field) {
        engine::GameObject& object = hidden(name);
        *field = &object.addComponent<engine::Image>();
        return object;
    }
};

}  // namespace testsupport
