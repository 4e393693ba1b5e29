/*
 * Moves keyboard focus among the enabled buttons and turns Return into a pointer press and release
 * on the focused one. Each step first drops a focus that can no longer be pressed, then applies
 * the arrows, Tab and Return in that order. Moves choose from a list built afresh from the current
 * layout, so nothing about positions is kept between frames.
 */
#include "engine/ui/UiFocus.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {

Vec2 centreOf(Button& button) {
    auto* rect = button.gameObject().getComponent<RectTransform>();
    return rect ? rect->screenRect().center() : Vec2(0, 0);
}

// A shortcut outside the panel holding the input does not count, so an arrow bound to it moves the
// focus while that panel is open. Without a UiInput service every active binding counts.
bool boundByShortcut(World& world, Key key) {
    const UiInput* ui = world.service<UiInput>();
    for (const KeyShortcut* s : KeyShortcut::active(world))
        if ((s->key == key || s->alternateKey == key || s->padKey == key) &&
            (!ui || ui->takesInput(s->gameObject())))
            return true;
    return false;
}

}  // namespace

void UiFocus::remove(Button& button) {
    // focused_ may still refer to this button; the next step clears it, as a disabled button is
    // not pressable.
    std::erase(buttons_, &button);
}

Button* UiFocus::focused() const {
    return focused_.get();
}

bool UiFocus::pressable(Button& button, const UiInput& ui) const {
    if (!button.isActiveAndEnabled() || !button.interactable || !ui.takesInput(button.gameObject()))
        return false;
    if (!button.gameObject().getComponent<RectTransform>()) return false;
    // What a tap on its middle would reach: itself, not a cover or a panel in front.
    const auto hit = UiRaycaster::raycast(world_, centreOf(button));
    // The handler is compared rather than the element hit, so a label or picture inside the button
    // that passes presses up to it does not count as a cover.
    return hit && hit->handler == &button.gameObject();
}

std::vector<Button*> UiFocus::candidates(const UiInput& ui) const {
    std::vector<Button*> out;
    for (Button* b : buttons_)
        if (pressable(*b, ui)) out.push_back(b);
    // Reading order: rows from the top, then from the left.
    std::sort(out.begin(), out.end(), [](Button* a, Button* b) {
        const Vec2 pa = centreOf(*a), pb = centreOf(*b);
        if (std::abs(pa.y - pb.y) > 20) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return out;
}

void UiFocus::tab(const UiInput& ui) {
    const std::vector<Button*> all = candidates(ui);
    if (all.empty()) return;
    const auto at = std::find(all.begin(), all.end(), focused_.get());
    // With no focus, or a focus that is not a candidate, find gives end and Tab starts at the
    // first button; from the last it wraps round to the first.
    focused_ = at == all.end() || at + 1 == all.end() ? all.front() : *(at + 1);
}

void UiFocus::move(Vec2 direction, const UiInput& ui) {
    const std::vector<Button*> all = candidates(ui);
    if (all.empty()) return;
    Button* from = focused_.get();
    // The first arrow only brings focus to the first button in reading order, whichever way it
    // points.
    if (!from || std::find(all.begin(), all.end(), from) == all.end()) {
        focused_ = all.front();
        return;
    }
    const Vec2 start = centreOf(*from);
    Button* best = nullptr;
    float bestCost = std::numeric_limits<float>::infinity();
    for (Button* b : all) {
        const Vec2 offset = centreOf(*b) - start;
        const float along = glm::dot(offset, direction);
        // Drops buttons behind, level with the current one, or no more than one unit ahead.
        if (b == from || along <= 1) continue;
        // Straight ahead beats nearer but off to the side.
        const float across = std::abs(offset.x * direction.y - offset.y * direction.x);
        // Going right, a button offset by (100, 0) costs 100, while one at (60, 30) costs 60 + 2 *
        // 30 = 120, so the farther one straight ahead wins.
        const float cost = along + 2 * across;
        if (cost < bestCost) {
            bestCost = cost;
            best = b;
        }
    }
    if (best) focused_ = best;
}

void UiFocus::press(Button& button, UiInput& ui) {
    GameObject& object = button.gameObject();
    const Vec2 at = centreOf(button);
    PointerEvent event{at, at, Input::pointerFinger, &object, &object, {0, 0, 0}};
    // The press handlers may destroy the button's object; the release is then skipped.
    const Ref<GameObject> alive(&object);
    ui.deliver(object, event, true);
    if (alive) ui.deliver(object, event, false);
}

void UiFocus::step(const Input& input, UiInput& ui) {
    if (Button* b = focused_.get(); b && !pressable(*b, ui)) focused_ = nullptr;
    const std::pair<Key, Vec2> arrows[] = {{Key::UpArrow, {0, 1}},
                                           {Key::DownArrow, {0, -1}},
                                           {Key::LeftArrow, {-1, 0}},
                                           {Key::RightArrow, {1, 0}}};
    for (const auto& [key, direction] : arrows)
        if (input.keyDown(key) && !boundByShortcut(world_, key)) move(direction, ui);
    if (input.keyDown(Key::Tab) && !boundByShortcut(world_, Key::Tab)) tab(ui);
    // Focus is read again after the moves, so Tab and Return in the same frame press the newly
    // focused button.
    if (Button* b = focused_.get(); b && input.keyDown(Key::Return)) press(*b, ui);
}

}  // namespace engine
