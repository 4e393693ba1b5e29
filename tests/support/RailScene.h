#pragma once
// Rails and trains built in code for the track and drive-control tests: a level controller in test
// mode driving the player's train (so the accelerator slider, reverse and brake reach the carts as
// in a level), a track registry, helpers to lay straights and arcs and to couple carts into trains.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/settings/MemorySettings.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Slider.h"
#include "game/career/GameManager.h"
#include "game/career/TrainController.h"
#include "game/rail/Track.h"
#include "game/rail/TrackCart.h"
#include "game/rail/TrackManager.h"
#include "support/StepFrames.h"

namespace railtest {

using engine::GameObject;
using engine::Vec3;

constexpr float pi = 3.14159265f;

class RailScene : public ::testing::Test {
protected:
    engine::MemorySettings store;
    engine::World world;
    game::TrackManager* tracks = nullptr;
    game::GameManager* level = nullptr;
    engine::Slider* accelerator = nullptr;

    void SetUp() override {
        world.setService<engine::SettingsStore>(&store);
        engine::Physics::install(world);
        GameObject& rails = world.create("Tracks");
        tracks = &rails.addComponent<game::TrackManager>();
        accelerator = &world.create("AccelSlider").addComponent<engine::Slider>();
    }
    // Empties the scene and lays the registry and slider again, for the next case of a table.
    void freshScene() {
        world.clearScene();
        RailScene::SetUp();
    }

    // A piece under the registry at `at`, heading `yaw` degrees (0 = +z, 90 = +x).
    game::Track& straight(const std::string& name, const Vec3& at, float length, float yaw = 0) {
        game::Track& track = piece(name, at, yaw);
        track.shape = game::TrackShape::Straight;
        track.length = length;
        return track;
    }
    game::Track& arc(const std::string& name, const Vec3& at, float radius, float angle, float yaw = 0) {
        game::Track& track = piece(name, at, yaw);
        track.shape = game::TrackShape::Arc;
        track.radius = radius;
        track.angle = angle;
        return track;
    }
    static void link(game::Track& from, game::Track& to) {
        from.NextTrack = &to;
        to.PrevTrack = &from;
    }

    // The player's train: `carts` carts, each `coupling` behind the one ahead, all standing at `at`
    // (the leader snaps to the nearest point of `on`, the rest line up behind it). The level
    // controller starts driving it on the next frame.
    game::TrainController& playerTrain(game::Track& on, const Vec3& at, int carts = 1, float coupling = 5) {
        GameObject& root = world.create("Train");
        root.setActive(false);
        addCarts(root, on, at, carts, coupling);
        auto& controller = root.addComponent<game::TrainController>();
        startLevel(&root);
        return controller;
    }

    // The level controller in test mode, driving `train` (or none) from the next frame.
    void startLevel(GameObject* train) {
        GameObject& holder = world.create("GameManager");
        holder.setActive(false);
        level = &holder.addComponent<game::GameManager>();
        level->isTestMode = true;
        level->TestTrain = 1;
        level->skipCutScene = true;
        level->AccelSlider = accelerator;
        if (train) level->PlayerTrains.push_back(train);
        holder.setActive(true);
        testsupport::stepFrames(world, 1);
    }

    std::vector<game::TrackCart*> addCarts(GameObject& root, game::Track& on, const Vec3& at, int carts,
                                           float coupling) {
        std::vector<game::TrackCart*> made;
        for (int i = 0; i < carts; ++i) {
            GameObject& body = root.addChild("Cart" + std::to_string(i));
            body.transform.setPosition(at);
            body.addComponent<engine::BoxCollider>().size = Vec3(1, 1, 2);
            body.addComponent<engine::Rigidbody>();
            auto& cart = body.addComponent<game::TrackCart>();
            cart.CurrentTrack = &on;
            cart.couplingDistance = coupling;
            made.push_back(&cart);
        }
        return made;
    }

    // Seconds of game time in whole physics steps (one step per frame).
    void run(float seconds) {
        const int steps = static_cast<int>(std::lround(seconds / engine::Time::fixedDeltaTime));
        testsupport::stepFrames(world, steps, engine::Time::fixedDeltaTime);
    }

    // Distance along the rails from cart b back to cart a ahead of it, over at most one piece end.
    static float railGap(const game::TrackCart& ahead, const game::TrackCart& behind) {
        if (ahead.CurrentTrack == behind.CurrentTrack) return ahead.Distance - behind.Distance;
        return ahead.Distance + behind.CurrentTrack->curveLength() - behind.Distance;
    }

private:
    game::Track& piece(const std::string& name, const Vec3& at, float yaw) {
        GameObject& object = world.create(name, &tracks->gameObject());
        object.transform.setPosition(at);
        object.transform.setEulerAngles(Vec3(0, yaw, 0));
        return object.addComponent<game::Track>();
    }
};

}  // namespace railtest
