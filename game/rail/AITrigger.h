#pragma once
// A trackside volume that starts or stops a computer train and switches the signal it guards.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/rail/TriggerType.h"

namespace engine {
class GameObject;
}

namespace game {

class Signal;

class AITrigger : public engine::Component {
public:
    engine::Ref<engine::GameObject> AITrain;
    game::TriggerType TriggerType = game::TriggerType::StartTrigger;
    engine::Ref<Signal> SignalObj;
    bool NoSignal = false;

    void StartAITrain();
    void StopTrain();
    void EnableSignal(bool show);
};

}  // namespace game
