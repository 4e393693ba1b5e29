#pragma once
// A small driving level built in code for the trackside and HUD tests: a level controller in test
// mode, the player's train with its locomotive collider and train cameras, the overlays and panels
// the trackside reaches, and helpers that make trigger volumes and hand them to the locomotive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/settings/MemorySettings.h"
#include "engine/settings/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cameras/TrainCameras.h"
#include "game/career/GameManager.h"
#include "game/career/TrainEngine.h"
#include "support/StepFrames.h"

namespace tracksidetest {

using engine::GameObject;

class TracksideLevel : public ::testing::Test {
protected:
    engine::MemorySettings store;
    engine::World world;
    engine::Input* input = nullptr;
    game::GameManager* level = nullptr;
    GameObject* train = nullptr;
    game::TrainEngine* locomotive = nullptr;
    game::TrainCameras* cameras = nullptr;

    void SetUp() override {
        world.setService<engine::SettingsStore>(&store);
        input = &engine::Input::install(world);
        engine::Tweens::install(world);

        GameObject& root = world.create("GameManager");
        root.setActive(false);
        level = &root.addComponent<game::GameManager>();
        level->isTestMode = true;
        level->TestTrain = 1;
        level->skipCutScene = true;

        train = &world.create("Train");
        GameObject& body = train->addChild("EngineCollider");
        body.tag = "Player";
        locomotive = &body.addComponent<game::TrainEngine>();
        cameras = &train->addComponent<game::TrainCameras>();
        for (int i = 0; i < 5; ++i)
            cameras->AllCameras.push_back(&train->addChild("Camera" + std::to_string(i)));
        locomotive->camera_Train_Parent = cameras;
        level->PlayerTrains.push_back(train);
        level->TrainsParent = train;

        GameObject& slider = world.create("AccelSlider");
        level->AccelSlider = &slider.addComponent<engine::Slider>();
        level->XPText = &world.create("XPText").addComponent<engine::Text>();
        level->SpeedLimitText = &world.create("SpeedLimitText").addComponent<engine::Text>();
        level->NoteTextPop = &world.create("NoteTextPop").addComponent<engine::Text>();
        for (auto* overlay :
             {&level->AccelHelp, &level->CamRotateHelp, &level->PinchHelp, &level->CamHelp,
              &level->SignalHelp, &level->LeftTurnHelp, &level->BrakeHelpEnd, &level->HornZoneHelp,
              &level->SpeedLow, &level->lefthelp, &level->righthelp, &level->LeftIndicator,
              &level->RightIndicator, &level->LifePanel, &level->levelFailed})
            *overlay = &hidden("Overlay");
        root.setActive(true);
        testsupport::stepFrames(world, 1);
    }

    GameObject& hidden(const std::string& name) {
        GameObject& object = world.create(name);
        object.setActive(false);
        return object;
    }

    // A trigger volume; its collider is what the locomotive's hooks are handed. Volumes stand apart
    // from each other and from the origin, so the physics step pairs none of them by itself.
    engine::Collider& volume(const std::string& name, const std::string& tag = "Untagged",
                             GameObject* parent = nullptr) {
        GameObject& object = parent ? parent->addChild(name) : world.create(name);
        object.tag = tag;
        object.transform.setPosition({100.0f * static_cast<float>(++volumes_), 0, 0});
        auto& box = object.addComponent<engine::BoxCollider>();
        box.isTrigger = true;
        return box;
    }

    void enter(engine::Collider& v) { locomotive->onTriggerEnter(v); }
    void stay(engine::Collider& v) { locomotive->onTriggerStay(v); }
    void exit(engine::Collider& v) { locomotive->onTriggerExit(v); }
    void hit(GameObject& obstacle) {
        engine::Collision collision;
        collision.gameObject = &obstacle;
        locomotive->onCollisionEnter(collision);
    }

    float timeScale() const { return world.time().timeScale(); }
    const std::string& note() const { return level->NoteTextPop->text; }
    std::vector<bool> camerasOn() const {
        std::vector<bool> on;
        for (const auto& camera : cameras->AllCameras) on.push_back(camera->activeSelf());
        return on;
    }
    // Seconds of game time at 60 frames per second.
    void run(float seconds) { testsupport::stepFrames(world, static_cast<int>(seconds * 60 + 0.5f)); }

private:
    int volumes_ = 0;
};

}  // namespace tracksidetest
