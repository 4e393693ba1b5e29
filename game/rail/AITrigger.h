#pragma once
// A trackside volume that starts or stops a computer train and switches the signal it guards.

#include "engine/core/Object.h"
#include "game/career/ComputerTrainTrigger.h"
#include "game/junction/TriggerType.h"

namespace engine {
class GameObject;
}

namespace game {

class Signal;

class AITrigger : public ComputerTrainTrigger {
public:
    engine::Ref<engine::GameObject> AITrain;
    game::TriggerType TriggerType = game::TriggerType::StartTrigger;
    engine::Ref<Signal> SignalObj;
    bool NoSignal = false;

    bool startsTrain() const override { return TriggerType == game::TriggerType::StartTrigger; }
    void StartAITrain() override;
    void StopTrain();
    void EnableSignal(bool show);
};

}  // namespace game
