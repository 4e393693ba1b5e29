#pragma once
// The level as the player-steered cameras see it: crashed or not, turn slider pressed or not, and
// the train the rig follows.

#include "engine/core/Object.h"
#include "game/cameras/FilmedLevel.h"

namespace camerastest {

// An Object, so the level's instance slot empties itself when the fake goes.
class FakeLevel final : public engine::Object, public game::FilmedLevel {
public:
    FakeLevel() { instance = this; }

    bool showsFullControls() const override { return false; }
    void ShowFullUI() override {}
    void hideControls() override {}
    int currentCamera() const override { return 0; }
    void setCurrentCamera(int) override {}
    void cameraShown() override {}
    void CameraActionFinished() override {}
    bool crashed() const override { return isCrashed; }
    bool mouseOverUI() const override { return sliderPressed; }
    const engine::Transform* filmedTrain() const override { return train; }

    bool isCrashed = false;
    bool sliderPressed = false;
    const engine::Transform* train = nullptr;
};

}  // namespace camerastest
