/*
 * Gives junction tests a world that is fully wired but still asleep: SetUp creates the controller,
 * its layout and its panels switched off, and trains are made switched off too. A test adds level
 * records, spawners and trains, then startLevel() wakes the controller, and run() steps frames so
 * that physics and timed sequences advance. The helpers put track pieces, spawners and volumes
 * under the one layout, so they come on with it. The line starts at the origin and runs along +z,
 * so a distance along it is also a world z.
 */
#pragma once
// A junction level built in code for the junction tests: the level controller with its panels and
// objective display, a straight line of track, spawners with their two spawn points, and trains
// made the way the shipped ones are (carts with bodies tagged "AITrain", the locomotive's engine,
// colour and collision sensor, the tail that frees spawn points, the placing and livery
// components), stepped with the physics the runner installs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/MemorySettings.h"
#include "engine/settings/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/LevelSelection.h"
#include "game/junction/AITrainEnd.h"
#include "game/junction/AiTrainComponent.h"
#include "game/junction/LevelFailTrain.h"
#include "game/junction/SpawnPoint_Train.h"
#include "game/junction/TestTractSet.h"
#include "game/junction/TrainColorLook.h"
#include "game/junction/TrainMainManager.h"
#include "game/junction/TrainRandomSelect.h"
#include "game/junction/TrainSpawner.h"
#include "game/rail/AIEngine.h"
#include "game/rail/AITrainController.h"
#include "game/rail/Track.h"
#include "game/rail/TrackCart.h"
#include "game/rail/TrainMatchColor.h"
#include "game/shell/Loading.h"
#include "support/AnalyticsReady.h"
#include "support/StepFrames.h"

namespace junctiontest {

using engine::GameObject;
using engine::Vec3;

// A train as the spawners see it, with the parts the tests look at.
struct Train {
    game::AITrainController* controller = nullptr;
    game::AIEngine* engine = nullptr;
    game::TrainMatchColor* colour = nullptr;
    game::LevelFailTrain* sensor = nullptr;
    // Front to rear: train() puts the locomotive first, so lead() is the locomotive. The list must
    // not be empty when lead() is called.
    std::vector<game::TrackCart*> carts;
    GameObject& root() const { return controller->gameObject(); }
    const game::TrackCart& lead() const { return *carts.front(); }
};

class JunctionLevel : public ::testing::Test {
protected:
    // Declared before the world so that it is destroyed after it: SetUp hands the world a pointer
    // to this store.
    engine::MemorySettings store;
    engine::World world;
    GameObject* managerObject = nullptr;
    game::TrainMainManager* manager = nullptr;
    GameObject* layout = nullptr;
    GameObject* trains = nullptr;
    game::Track* line = nullptr;
    engine::Image *completedPanel = nullptr, *failedPanel = nullptr, *pausePanel = nullptr;
    GameObject* rateUsPanel = nullptr;
    GameObject* sounds = nullptr;
    game::Loading* loading = nullptr;
    engine::Text *levelNumber = nullptr, *objective = nullptr;
    engine::Image* filler = nullptr;

    static constexpr float lineLength = 400;

    void SetUp() override {
        world.setService<engine::SettingsStore>(&store);
        testsupport::readyAnalytics(world);
        engine::Physics::install(world);
        engine::Tweens::install(world);
        engine::SceneManager::install(world, {}, {"MainMenu", "Junction"});
        // This is static and outlives a test, so it is reset here to keep one test's chosen level
        // out of the next.
        game::LevelSelection::CurrentTManagerLevel = 0;

        managerObject = &world.create("Manager");
        // Switched off before the controller is added, so that it does not set itself up until its
        // fields and level table are filled; startLevel() switches it on.
        managerObject->setActive(false);
        manager = &managerObject->addComponent<game::TrainMainManager>();
        manager->LevelsParent = &world.create("Levels");
        // A layout's place among the children is its level's index. SetUp provides a layout and a
        // sprite for level 0 only, so a test that plays further levels has to add one of each per
        // record.
        layout = &manager->LevelsParent->addChild("Level0");
        layout->setActive(false);
        manager->LevelSprites.push_back(&world.create("Sprite0"));
        manager->LevelSprites[0]->setActive(false);
        trains = &world.create("Trains");
        manager->TrainsParent = trains;
        completedPanel = &panel("LevelCompleted");
        failedPanel = &panel("LevelFailed");
        pausePanel = &panel("Pause");
        manager->LevelCompletedPanel = completedPanel;
        manager->LevelFailedPanel = failedPanel;
        manager->PausePanel = pausePanel;
        rateUsPanel = &world.create("RateUs");
        rateUsPanel->setActive(false);
        manager->RateUsPanel = rateUsPanel;
        sounds = &world.create("Sounds");
        manager->AllSounds = sounds;
        levelNumber = &world.create("LevelNumber").addComponent<engine::Text>();
        objective = &world.create("Objective").addComponent<engine::Text>();
        filler = &world.create("Filler").addComponent<engine::Image>();
        manager->LevelNumber = levelNumber;
        manager->ObjectiveShow = objective;
        manager->LevelFiller = filler;
        GameObject& loadingObject = world.create("Loading");
        loadingObject.setActive(false);
        loading = &loadingObject.addComponent<game::Loading>();
        loading->slider = &loadingObject.addComponent<engine::Slider>();
        manager->LoadingPanel = loading;

        line = &track("Line", {0, 0, 0}, lineLength);
    }

    // The level's record: trains to bring out, most at once, spawners.
    void level(int toCross, int atOnce, std::vector<game::TrainSpawner*> spawners = {}, bool colour = false) {
        // Records are appended, so the order of calls gives the level index: the first call fills
        // Levels[0]. The order of the spawners counts too, since a spawner's id is its place in
        // this list.
        game::TrainLevels record;
        record.TotalTrainsToCross = toCross;
        record.TrainsAtTime = atOnce;
        record.isColorMode = colour;
        for (auto* s : spawners) record.TrainSpawnPoints.emplace_back(s);
        manager->Levels.push_back(record);
    }

    // Starts the controller on the first frame: it sets the level up and the level runs.
    void startLevel(int index = 0) {
        // Must be set before the controller wakes, because its set-up reads the chosen level from
        // here. An index without a record makes it play level 0.
        game::LevelSelection::CurrentTManagerLevel = index;
        managerObject->setActive(true);
        testsupport::stepFrames(world, 1);
    }

    GameObject& layoutObject(const std::string& name) { return layout->addChild(name); }

    // Makes a straight piece heading along +z. A caller that needs another heading or a curve
    // changes the transform or the shape of the returned track.
    game::Track& track(const std::string& name, const Vec3& at, float length) {
        GameObject& object = layoutObject(name);
        object.transform.setPosition(at);
        auto& t = object.addComponent<game::Track>();
        t.length = length;
        // As the shipped layouts drive them: a plain train runs at 4 a second, boosted at 10.
        t.acceleration = {12.0f, 1.2f, game::DriveDirection::Forward};
        return t;
    }

    // A spawner on the line whose first spawn point is at `first` along it and the later one
    // `behind` further back; the spawner comes on with the layout.
    game::TrainSpawner& spawner(float first = 30, float behind = 12) {
        GameObject& object = layoutObject("Spawner");
        auto& s = object.addComponent<game::TrainSpawner>();
        s.FirstTrack = line;
        // With the defaults the points stand at z 30 and 30 - 12 = 18, the forward one made first,
        // and both refer back to the same spawner.
        for (float along : {first, first - behind}) {
            GameObject& point = object.addChild("SpawnPoint");
            point.transform.setPosition({0, 0, along});
            auto& volume = point.addComponent<engine::BoxCollider>();
            volume.isTrigger = true;
            volume.size = {3, 3, 4};
            point.addComponent<game::SpawnPoint_Train>().TrainSpawner = &s;
        }
        return s;
    }

    // A trigger volume across the line at `along`.
    GameObject& volume(const std::string& name, float along, float depth = 2) {
        GameObject& object = layoutObject(name);
        object.transform.setPosition({0, 0, along});
        auto& box = object.addComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {4, 4, depth};
        // Returned without behaviour: the caller adds the exit or stop component that reacts to
        // the trigger.
        return object;
    }

    // A train of a locomotive and `wagons` wagons 5 apart, switched off under the trains' parent.
    Train train(const std::string& name, int wagons = 1) {
        GameObject& root = trains->addChild(name);
        // The root is off while its parts are added and linked, so the train joins the level only
        // when a spawner or a test switches it on, complete.
        root.setActive(false);
        Train t;
        t.controller = &root.addComponent<game::AITrainController>();
        auto& placing = root.addComponent<game::TestTractSet>();
        auto& livery = root.addComponent<game::TrainRandomSelect>();
        auto& registration = root.addComponent<game::AiTrainComponent>();
        auto& look = root.addComponent<game::TrainColorLook>();
        placing.Train = &root;
        std::vector<engine::Ref<GameObject>> parts;
        // The bound is inclusive because cart 0 is the locomotive: wagons = 1 makes two carts, at
        // local z 0 and -5.
        for (int i = 0; i <= wagons; ++i) {
            GameObject& cart = root.addChild(i == 0 ? "Loco" : "Wagon" + std::to_string(i));
            cart.tag = "AITrain";
            cart.transform.localPosition = {0, 0, -5.0f * float(i)};
            cart.addComponent<engine::BoxCollider>().size = {1.4f, 1, 3.2f};
            cart.addComponent<engine::Rigidbody>();
            auto& c = cart.addComponent<game::TrackCart>();
            c.isAITrain = true;
            // Cart and controller are linked both ways: the cart names its controller here, and
            // the controller lists the cart in AllCarts, front to rear.
            c.AITrainCont = t.controller;
            c.isFirstCart = i == 0;
            t.carts.push_back(&c);
            t.controller->AllCarts.emplace_back(&c);
            placing.AllCart.emplace_back(&c);
            // The marker hangs under the root, not under the cart, so it keeps the cart's starting
            // pose after the cart has moved. TrainParts and tranPos are filled in step, so entry i
            // of one belongs to entry i of the other.
            GameObject& marker = root.addChild("Pose" + std::to_string(i));
            marker.transform.localPosition = cart.transform.localPosition;
            livery.TrainParts.emplace_back(&cart);
            livery.tranPos.emplace_back(&marker);
            parts.emplace_back(&cart);
        }
        // The locomotive is the root's first child, because cart 0 is added before any marker or
        // wagon.
        GameObject& loco = *t.carts.front()->gameObject().parent()->child(0);
        t.engine = &loco.addComponent<game::AIEngine>();
        t.engine->aiTraincontroller = t.controller;
        t.colour = &loco.addComponent<game::TrainMatchColor>();
        t.controller->TColor = t.colour;
        livery.TrainEngine = t.engine;
        registration.Train = t.engine;
        look.Color = t.colour;
        for (auto* cart : t.carts) {
            look.BlueLook.emplace_back(&cart->gameObject().addChild("BlueBadge"));
            look.RedLook.emplace_back(&cart->gameObject().addChild("RedBadge"));
        }
        // Goes on the rearmost cart, which is the locomotive itself when wagons is 0.
        t.carts.back()->gameObject().addComponent<game::AITrainEnd>();
        GameObject& sensor = loco.addChild("Sensor");
        auto& sensorBox = sensor.addComponent<engine::BoxCollider>();
        sensorBox.isTrigger = true;
        // Slightly larger than the locomotive's own box of 1.4 by 1 by 3.2, so the sensor overlaps
        // the train it belongs to; OwnParts names those objects.
        sensorBox.size = {1.6f, 1.2f, 3.6f};
        t.sensor = &sensor.addComponent<game::LevelFailTrain>();
        parts.emplace_back(&sensor);
        // Assigned last, after the sensor has been appended, so that the list holds every cart and
        // the sensor itself.
        t.sensor->OwnParts = parts;
        return t;
    }

    // Seconds of game time at 60 frames a second.
    void run(float seconds) { testsupport::stepFrames(world, int(seconds * 60 + 0.5f)); }

    const std::string& activeScene() { return world.service<engine::SceneManager>()->activeScene(); }

    // Counts log lines whose whole text equals the argument, each match adding 1, so a line that
    // merely contains it is left out. The parameter hides the track field of the same name.
    std::size_t count(const std::string& line) {
        std::size_t n = 0;
        for (const auto& l : world.log().lines()) n += l.text == line;
        return n;
    }

private:
    // Starts switched off because tests recognise a shown panel by its object becoming active.
    engine::Image& panel(const std::string& name) {
        GameObject& object = world.create(name);
        object.setActive(false);
        return object.addComponent<engine::Image>();
    }
};

}  // namespace junctiontest
