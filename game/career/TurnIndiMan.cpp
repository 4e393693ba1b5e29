/*
 * Mirrors this object's enabled state into the level's RightInd or LeftIndi, which TrainEngine
 * reads before it shows an indicator.
 */
#include "game/career/TurnIndiMan.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/career/GameManager.h"

namespace game {

void TurnIndiMan::onEnable() {
    setFlag(true);
}

void TurnIndiMan::onDisable() {
    setFlag(false);
}

void TurnIndiMan::setFlag(bool on) const {
    // The flag is not a count: of two active markers for one side, disabling either clears it.
    GameManager* level = GameManager::instance;
    if (!level) return;
    (Right ? level->RightInd : level->LeftIndi) = on;
}

TRACKSIDE_COMPONENT(TurnIndiMan) {
    t.field("Right", &TurnIndiMan::Right);
}

}  // namespace game
