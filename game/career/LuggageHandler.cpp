/*
 * On enable, this activates the objects of one list, chosen by the level's PoliceHeli flag, and
 * leaves the other list as it is.
 */
#include "game/career/LuggageHandler.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/career/GameManager.h"

namespace game {

void LuggageHandler::onEnable() {
    const GameManager* level = GameManager::instance;
    // Without a GameManager the army list is used.
    const bool police = level && level->PoliceHeli;
    for (auto& luggage : police ? PoliceLuggage : ArmyLuggage)
        if (luggage) luggage->setActive(true);
}

TRACKSIDE_COMPONENT(LuggageHandler) {
    t.field("ArmyLuggage", &LuggageHandler::ArmyLuggage);
    t.field("PoliceLuggage", &LuggageHandler::PoliceLuggage);
}

}  // namespace game
