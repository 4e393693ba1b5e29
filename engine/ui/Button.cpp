/*
 * Turns a pointer press and release into a click by way of pressed_, which the colour functions
 * read too. A click runs the scene's actions first and the code listeners after them. While
 * enabled, the button is also entered in the UI's focus list, if the world has a UiInput.
 */
#include "engine/ui/Button.h"

#include "engine/core/ActionList.h"
#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"

namespace engine {

TRACKSIDE_COMPONENT(Button) {
    t.field("interactable", &Button::interactable);
    t.field("onClick", &Button::onClick);
    t.field("normalColor", &Button::normalColor);
    t.field("highlightedColor", &Button::highlightedColor);
    t.field("pressedColor", &Button::pressedColor);
    t.field("disabledColor", &Button::disabledColor);
    t.op("performAllClickActions", &Button::performAllClickActions);
}

void Button::performAllClickActions() {
    // An action may replace the scene at once; the listeners of a button gone with it do not run.
    const Ref<Button> self(this);
    performActions(onClick, *this);
    if (self) listeners_.call();
}

Color Button::stateColor(bool hovered) const {
    if (!interactable) return disabledColor;
    if (pressed_.get()) return pressedColor;
    return hovered ? highlightedColor : normalColor;
}

Color Button::shownColor(RectTransform& rect) const {
    const Input* input = gameObject().world() ? gameObject().world()->service<Input>() : nullptr;
    return stateColor(input && rect.containsScreenPoint(input->mousePosition()));
}

void Button::onEnable() {
    if (auto* ui = world().service<UiInput>()) ui->focus().add(*this);
}

void Button::onDisable() {
    // Forgets a press in progress, so a release that comes after the button is enabled again does
    // not click.
    pressed_ = false;
    if (auto* ui = world().service<UiInput>()) ui->focus().remove(*this);
}

void Button::onPointerDown(PointerEvent&) {
    // A press on a button that is not interactable is never recorded, so turning interactable on
    // before the release gives no click.
    pressed_ = interactable;
}

void Button::onPointerUp(PointerEvent& event) {
    const bool click = pressed_.get() && interactable && event.releasedOverPressed();
    // Cleared before the actions run, as they may destroy this button.
    pressed_ = false;
    if (click) performAllClickActions();
}

}  // namespace engine
