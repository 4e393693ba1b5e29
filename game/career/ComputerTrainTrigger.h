#pragma once
// A volume on a computer train's route, as the driver's train meets it: passing a start volume
// sets the computer train off. The computer trains' trigger implements it, so the driver's train
// does not depend on the module that drives those trains.

#include "engine/core/Component.h"

namespace game {

class ComputerTrainTrigger : public engine::Component {
public:
    // Whether the driver's train passing it starts the computer train; other kinds serve that train only.
    virtual bool startsTrain() const = 0;
    virtual void StartAITrain() = 0;
};

}  // namespace game
