#include "game/junction/AiTrainStop.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/junction/Signal_Train.h"
#include "game/rail/AIEngine.h"
#include "game/rail/AITrainController.h"

namespace game {

void AiTrainStop::onTriggerEnter(engine::Collider& other) {
    hold(other);
}

void AiTrainStop::onTriggerStay(engine::Collider& other) {
    hold(other);
}

void AiTrainStop::hold(engine::Collider& other) {
    engine::GameObject& hit = other.gameObject();
    if (hit.tag != computerTrainTag || !Train_Signal) return;
    auto* engine = hit.getComponent<AIEngine>();
    AITrainController* train = engine ? engine->aiTraincontroller.get() : nullptr;
    if (!train) return;
    if (Train_Signal->SignalOn)
        train->StopTrain();
    else if (!train->Active)
        train->StartTrain();
}

TRACKSIDE_COMPONENT(AiTrainStop) {
    t.field("Train_Signal", &AiTrainStop::Train_Signal);
    t.rule([](const AiTrainStop& s, engine::RuleReport& r) {
        if (!s.Train_Signal) r.fail("Train_Signal", "must name the signal it holds trains for");
    });
}

}  // namespace game
