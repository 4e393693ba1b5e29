/*
 * Runs the pointerDown list when a press arrives and the pointerUp list on a release, handing this
 * component to performActions both times.
 */
#include "engine/ui/PointerActions.h"

#include "engine/core/ActionList.h"
#include "engine/core/ComponentType.h"

namespace engine {

TRACKSIDE_COMPONENT(PointerActions) {
    t.field("pointerDown", &PointerActions::pointerDown);
    t.field("pointerUp", &PointerActions::pointerUp);
}

void PointerActions::onPointerDown(PointerEvent&) {
    performActions(pointerDown, *this);
}
void PointerActions::onPointerUp(PointerEvent&) {
    performActions(pointerUp, *this);
}

}  // namespace engine
