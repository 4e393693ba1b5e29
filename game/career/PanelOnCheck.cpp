/*
 * Keeps GameManager's Panelcheck true from this component's enable to its disable. Without a
 * GameManager instance both calls do nothing.
 */
#include "game/career/PanelOnCheck.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/career/GameManager.h"

namespace game {

void PanelOnCheck::onEnable() {
    if (GameManager::instance) GameManager::instance->Panelcheck = true;
}

void PanelOnCheck::onDisable() {
    if (GameManager::instance) GameManager::instance->Panelcheck = false;
}

TRACKSIDE_COMPONENT(PanelOnCheck) {}

}  // namespace game
