#include "engine/ui/Button.h"

#include "engine/core/ActionList.h"
#include "engine/core/ComponentType.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

TRACKSIDE_COMPONENT(Button) {
    t.field("interactable", &Button::interactable);
    t.field("onClick", &Button::onClick);
    t.op("performAllClickActions", &Button::performAllClickActions);
}

void Button::performAllClickActions() {
    // An action may replace the scene at once; the listeners of a button gone with it do not run.
    const Ref<Button> self(this);
    performActions(onClick, *this);
    if (self) listeners_.call();
}

void Button::onPointerDown(PointerEvent&) {
    pressed_ = interactable;
}

void Button::onPointerUp(PointerEvent& event) {
    const bool click = pressed_ && interactable && event.releasedOverPressed();
    pressed_ = false;
    if (click) performAllClickActions();
}

}  // namespace engine
