/*
 * Writes the GameManager's LevelXP into the label on each enable; without a label or a GameManager
 * the text stays as it was.
 */
#include "game/career/ShowLevelXP.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/career/GameManager.h"

namespace game {

void ShowLevelXP::onEnable() {
    if (xpText && GameManager::instance) xpText->text = std::to_string(GameManager::instance->LevelXP);
}

TRACKSIDE_COMPONENT(ShowLevelXP) {
    t.field("xpText", &ShowLevelXP::xpText);
}

}  // namespace game
