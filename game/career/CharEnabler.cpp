/*
 * Gives CharSet the active state held in enabler, so one operation serves both showing and hiding;
 * without CharSet nothing happens.
 */
#include "game/career/CharEnabler.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

void CharEnabler::EnableCharSet() {
    if (CharSet) CharSet->setActive(enabler);
}

TRACKSIDE_COMPONENT(CharEnabler) {
    t.field("CharSet", &CharEnabler::CharSet);
    t.field("enabler", &CharEnabler::enabler);
    t.op("EnableCharSet", &CharEnabler::EnableCharSet);
}

}  // namespace game
