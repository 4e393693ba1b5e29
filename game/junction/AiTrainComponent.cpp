#include "game/junction/AiTrainComponent.h"

#include "engine/core/ComponentType.h"
#include "game/junction/TrainMainManager.h"
#include "game/rail/AIEngine.h"

namespace game {

void AiTrainComponent::onEnable() {
    if (Train && TrainMainManager::instance) TrainMainManager::instance->AddTrainInList(*Train, *this);
}

void AiTrainComponent::onDisable() {
    if (Train && TrainMainManager::instance) TrainMainManager::instance->RemoveTrainAtIndex(*Train);
}

TRACKSIDE_COMPONENT(AiTrainComponent) {
    t.field("Train", &AiTrainComponent::Train);
    t.field("index", &AiTrainComponent::index);
    t.rule([](const AiTrainComponent& c, engine::RuleReport& r) {
        if (!c.Train) r.fail("Train", "must name the train's locomotive");
    });
}

}  // namespace game
