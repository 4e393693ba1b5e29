/*
 * Runs one action list each time the object is enabled and the other each time it is disabled, in
 * either case passing itself.
 */
#include "game/ads/EventCall.h"

#include "engine/core/ActionList.h"
#include "engine/core/ComponentType.h"

namespace game {

void EventCall::onEnable() {
    engine::performActions(OffObjects, *this);
}

void EventCall::onDisable() {
    engine::performActions(OnObjects, *this);
}

TRACKSIDE_COMPONENT(EventCall) {
    t.field("OffObjects", &EventCall::OffObjects);
    t.field("OnObjects", &EventCall::OnObjects);
}

}  // namespace game
