#pragma once
// The level in which the player drives a train, as the pieces of other modules that run in it see
// it: the carts under the player's train, the computer trains and the road traffic crossing its
// way, the works that hold it up. The career's level controller implements it and holds `instance`
// while it lives, so those pieces do not depend on the career.

#include "engine/core/InstanceSlot.h"

namespace game {

class DrivingLevel {
public:
    static inline engine::InstanceSlot<DrivingLevel> instance;

    // ---- The player's train ----
    // The train the player chose, numbered from 1.
    virtual int selectedTrain() const = 0;
    // The accelerator slider, 0..1.
    virtual float accelerator() const = 0;
    virtual void setAccelerator(float value) = 0;
    // The brake is held: the player's carts are slowed to a stand.
    virtual bool braking() const = 0;
    // The accelerator is up and the brake has not been held for long: the train is under power.
    virtual bool underPower() const = 0;
    // The speed the player is shown; the leading cart writes it every physics step.
    virtual void showTrainSpeed(int speed) = 0;
    // Stops the train where it stands, with the accelerator at 0; its carts let go after their hold.
    virtual void holdTrain() = 0;

    // ---- Where it stands ----
    // Started, not over, and no panel covers it: the fuel gauge and the offers countdown of the
    // rewarded placements run only then.
    virtual bool underWay() const = 0;

    // ---- Help overlays that pieces beside the line show ----
    // The accelerator help with its hand: the way ahead is clear for a train that stands.
    virtual void showAccelHelp() = 0;
    // The brake help, which pauses the game until it is tapped away.
    virtual void showBrakeHelp() = 0;

protected:
    ~DrivingLevel() = default;
};

}  // namespace game
