#include "engine/ui/Button.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/ActionList.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

TRACKSIDE_COMPONENT(Button) {
    t.field("interactable", &Button::interactable);
    t.field("onClick", &Button::onClick);
    t.op("performAllClickActions", &Button::performAllClickActions);
}

void Button::performAllClickActions() {
    performActions(onClick, *this);
    listeners_.call();
}

void Button::onPointerDown(PointerEvent&) { pressed_ = interactable; }

void Button::onPointerUp(PointerEvent& event) {
    const bool click = pressed_ && interactable && event.releasedOverPressed();
    pressed_ = false;
    if (click) performAllClickActions();
}

}  // namespace engine
