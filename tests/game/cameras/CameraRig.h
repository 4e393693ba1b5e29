#pragma once
// A driving level in code: a test-mode GameManager with one train and its driving controls, and a
// camera rig of five driving cameras, the passenger camera, the flight camera and three 1 s flights.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/path/CameraPathAnimator.h"
#include "game/cameras/CameraManager.h"
#include "game/career/GameManager.h"
#include "support/StepFrames.h"

namespace camerastest {

class CameraRig : public testing::Test {
protected:
    // Builds everything inactive; start() brings the level, then the rig, to life.
    CameraRig() {
        level = &inactive("GameManager").addComponent<game::GameManager>();
        level->isTestMode = true;
        level->TestLevel = 1;  // level 0 pauses for its help overlays
        level->PlayerTrains = {&world.create("Train")};
        level->UIControlls = &world.create("Controls");

        rig = &inactive("CameraManager").addComponent<game::CameraManager>();
        for (int i = 0; i < 6; ++i) rig->Cameras.push_back(&world.create("Camera" + std::to_string(i)));
        rig->ActionCam = &world.create("ActionCam");
        rig->GameStartAnim = &flight("StartFlight");
        rig->PickupAnim = &flight("PickupFlight");
        rig->DropAnim = &flight("DropFlight");
    }

    void start() {
        level->gameObject().setActive(true);
        rig->gameObject().setActive(true);
    }

    engine::GameObject& inactive(const std::string& name) {
        engine::GameObject& o = world.create(name);
        o.setActive(false);
        return o;
    }

    engine::CameraPathAnimator& flight(const std::string& name) {
        auto& animator = inactive(name).addComponent<engine::CameraPathAnimator>();
        animator.points = {{0, 0, 0}, {0, 0, 10}};
        animator.duration = flightSeconds;
        return animator;
    }

    // Indices of the active elements of the rig's Cameras.
    std::vector<int> activeCameras() const {
        std::vector<int> on;
        for (std::size_t i = 0; i < rig->Cameras.size(); ++i)
            if (rig->Cameras[i]->activeSelf()) on.push_back(int(i));
        return on;
    }

    bool flightsHidden() const {
        return !rig->GameStartAnim->gameObject().activeSelf() &&
               !rig->PickupAnim->gameObject().activeSelf() && !rig->DropAnim->gameObject().activeSelf() &&
               !rig->ActionCam->activeSelf();
    }

    void seconds(float s) { testsupport::stepFrames(world, int(s * 60 + 0.5f)); }

    static constexpr float flightSeconds = 1;
    // A little past a flight's end, whatever the rounding of 60 frames of 1/60 s.
    static constexpr float pastFlight = flightSeconds + 0.1f;

    engine::World world;
    game::GameManager* level = nullptr;
    game::CameraManager* rig = nullptr;
};

}  // namespace camerastest
