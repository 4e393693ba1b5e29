/*
 * A press runs the TriggerWork actions first and then sets the time scale to 1, overriding any
 * scale they set during the call.
 */
#include "game/career/MouseEventTrigger.h"

#include "engine/core/ActionList.h"
#include "engine/core/ComponentType.h"
#include "engine/core/World.h"

namespace game {

void MouseEventTrigger::onPointerDown(engine::PointerEvent&) {
    engine::performActions(TriggerWork, *this);
    world().time().setTimeScale(1);
}

TRACKSIDE_COMPONENT(MouseEventTrigger) {
    t.field("TriggerWork", &MouseEventTrigger::TriggerWork);
}

}  // namespace game
