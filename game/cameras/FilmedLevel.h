#pragma once
// What the camera rig needs of the level it films. The level controller implements it and holds
// `instance` while it lives, so the rig does not depend on the level's module.

#include "engine/core/InstanceSlot.h"

namespace engine {
class Transform;
}

namespace game {

class FilmedLevel {
public:
    static inline engine::InstanceSlot<FilmedLevel> instance;

    // The level starts with its full controls: the rig skips its opening flight.
    virtual bool showsFullControls() const = 0;
    virtual void ShowFullUI() = 0;
    // Hides the driving controls while a flight plays.
    virtual void hideControls() = 0;
    // The driving camera the player chose (0..4).
    virtual int currentCamera() const = 0;
    virtual void setCurrentCamera(int camera) = 0;
    // A driving camera is on: the level is under way.
    virtual void cameraShown() = 0;
    // A flight ended: the rig hands control back.
    virtual void CameraActionFinished() = 0;
    // The train has crashed: the orbit camera drifts round the wreck.
    virtual bool crashed() const = 0;
    // The turn slider of the driving controls was pressed (it stays so for the run): the look-around
    // camera takes no more turn input.
    virtual bool mouseOverUI() const = 0;
    // The front cart of the player's train, which the rig follows; none before a train is chosen.
    virtual const engine::Transform* filmedTrain() const { return nullptr; }

protected:
    ~FilmedLevel() = default;
};

}  // namespace game
