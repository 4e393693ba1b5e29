/*
 * Turns held keys into slider movement or pointer events on the shortcut's own object. Each update
 * reads the keys, gives way if the UI input is held elsewhere, then either moves the Slider or
 * sends a press or release to the object's other components. A list owned by the world, kept by
 * the enable and disable hooks, holds its enabled shortcuts.
 */
#include "engine/ui/KeyShortcut.h"

#include <algorithm>
#include <memory>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiInput.h"

namespace engine {

namespace {

// The world's enabled shortcuts, kept by their enable and disable hooks.
struct ShortcutList {
    std::vector<KeyShortcut*> items;
};

ShortcutList& listOf(World& world) {
    // The list is made on the first request, so no setup call is needed.
    if (auto* list = world.service<ShortcutList>()) return *list;
    return world.own(std::make_unique<ShortcutList>());
}

std::string keyName(Key key) {
    for (const EnumEntry& e : enumTable(key))
        if (e.value == static_cast<int>(key)) return e.name;
    return "?";
}

}  // namespace

TRACKSIDE_COMPONENT(KeyShortcut) {
    t.field("key", &KeyShortcut::key);
    t.field("alternateKey", &KeyShortcut::alternateKey);
    t.field("padKey", &KeyShortcut::padKey);
    t.field("label", &KeyShortcut::label);
    t.field("step", &KeyShortcut::step);
    t.rule([](const KeyShortcut& s, RuleReport& r) {
        if (s.key == Key::None) r.fail("key", "must name a key");
    });
}

const std::vector<KeyShortcut*>& KeyShortcut::active(World& world) {
    return listOf(world).items;
}

std::string KeyShortcut::describe() const {
    std::string keys = keyName(key);
    for (const Key other : {alternateKey, padKey})
        if (other != Key::None) keys += " / " + keyName(other);
    return keys + ": " + label;
}

void KeyShortcut::onEnable() {
    listOf(world()).items.push_back(this);
}

void KeyShortcut::onDisable() {
    std::erase(listOf(world()).items, this);
    if (pressed_.get()) sendPointer(false);
}

bool KeyShortcut::held(const Input& input, bool focusHasReturn) const {
    // Only Return is passed over for the focus: with Return and Space both set, Space still
    // counts.
    for (const Key k : {key, alternateKey, padKey})
        if (k != Key::None && !(focusHasReturn && k == Key::Return) && input.keyHeld(k)) return true;
    return false;
}

void KeyShortcut::update() {
    const UiInput* ui = world().service<UiInput>();
    const bool down = held(require<Input>(), ui && ui->focus().focused());
    const bool wentDown = down && !heldBefore_.get();
    // Stored before the early returns below, so a key that went down while blocked is not taken
    // for a new press later.
    heldBefore_ = down;
    if (!down) waitForRelease_ = false;
    if (ui && !ui->takesInput(gameObject())) {
        // A panel holds the input: let go as a finger slid off would, so a button does not click,
        // and leave a key that goes down meanwhile to the panel.
        if (pressed_.get()) sendPointer(false, false);
        if (wentDown) waitForRelease_ = true;
        return;
    }
    if (waitForRelease_.get()) return;
    // With step 0.5 on a range of 0 to 10, the value moves 5 per second, or 0.1 in a frame of 0.02
    // s. A step of 0 falls through to the pointer events.
    if (auto* slider = gameObject().getComponent<Slider>(); slider && step != 0) {
        if (down && slider->interactable && slider->isActiveAndEnabled())
            slider->setValue(slider->value() +
                             step * (slider->maxValue - slider->minValue) * world().time().unscaledDeltaTime);
        return;
    }
    // Only a change is sent, so a key held over many frames gives one press and one release.
    if (down != pressed_.get()) sendPointer(down);
}

void KeyShortcut::sendPointer(bool down, bool over) {
    // Set before the handlers run: if one disables this shortcut during a press, onDisable sees
    // the press and sends its release.
    pressed_ = down;
    PointerEvent event;
    if (auto* rect = gameObject().getComponent<RectTransform>()) event.position = rect->screenRect().center();
    event.pressPosition = event.position;
    event.pressed = &gameObject();
    event.current = over ? &gameObject() : nullptr;
    // Collected first, as a real press does: a handler may switch off or destroy its neighbours.
    const Hook hook = down ? HookPointerDown : HookPointerUp;
    std::vector<Ref<Component>> receivers;
    for (const auto& c : gameObject().components())
        if (c.get() != this && (c->type().hooks & hook)) receivers.emplace_back(c.get());
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        // Checked just before each call, since an earlier receiver may have destroyed or disabled
        // this one.
        if (!c || !c->isActiveAndEnabled()) continue;
        down ? c->onPointerDown(event) : c->onPointerUp(event);
    }
}

}  // namespace engine
