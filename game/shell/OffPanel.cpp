/*
 * Switches OffObject off whenever this component is disabled; an unset OffObject is skipped.
 */
#include "game/shell/OffPanel.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

void OffPanel::onDisable() {
    if (OffObject) OffObject->setActive(false);
}

TRACKSIDE_COMPONENT(OffPanel) {
    t.field("OffObject", &OffPanel::OffObject);
}

}  // namespace game
