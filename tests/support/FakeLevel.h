#pragma once
// The level being played, faked for the pieces of one mode that report to it: it answers as a
// driving level in which the player's train stands, and counts what it is told, so a test sees
// what a piece reported without the mode that implements the level.

#include "engine/core/Object.h"
#include "game/level/DrivingLevel.h"
#include "game/level/PlayedLevel.h"

namespace testsupport {

// An Object, so the level's instance slots empty themselves when the fake goes.
class FakeLevel final : public engine::Object, public game::PlayedLevel, public game::DrivingLevel {
public:
    FakeLevel() {
        PlayedLevel::instance = this;
        DrivingLevel::instance = this;
    }

    void LevelComplete() override { ++completions; }
    void LevelFail() override { ++failures; }
    bool crashed() const override { return false; }
    bool paused() const override { return false; }
    void Pause() override {}
    void Resume() override {}
    void Restart() override { ++restarts; }
    void Next() override {}
    void Home() override {}
    float computerTrainDrive() const override { return 1; }

    int selectedTrain() const override { return train; }
    float accelerator() const override { return throttle; }
    void setAccelerator(float value) override { throttle = value; }
    bool braking() const override { return false; }
    bool underPower() const override { return powered; }
    void showTrainSpeed(int) override {}
    void holdTrain() override { ++holds; }
    bool underWay() const override { return going; }
    void showAccelHelp() override { ++accelHelps; }
    void showBrakeHelp() override { ++brakeHelps; }

    int train = 1;
    float throttle = 0;
    bool powered = false;
    bool going = true;
    int completions = 0, failures = 0, restarts = 0, holds = 0, accelHelps = 0, brakeHelps = 0;
};

}  // namespace testsupport
