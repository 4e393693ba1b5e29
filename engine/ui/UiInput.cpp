/*
 * Sends pointer presses and releases to scene objects, lets an open panel claim the input, and
 * lays out the enabled rects after the late updates. At the start of a frame it settles which
 * panel holds the input, then runs Escape, the release of an earlier press, the keyboard focus and
 * last a new press. The holder chosen there serves pointer and focus alike for the rest of the
 * frame. Handlers run guarded, so a failing one is reported to the world and the others still hear
 * the event.
 */
#include "engine/ui/UiInput.h"
#include "engine/core/Guarded.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScenePicker.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiScreenLocator.h"

namespace engine {

UiInput& UiInput::install(World& world) {
    if (UiInput* existing = world.service<UiInput>()) return *existing;
    // Input first: its beginFrame must have applied the frame's events before this one routes them.
    Input::install(world);
    UiInput& ui = world.own(std::make_unique<UiInput>(world));
    world.addSystem(ui, SystemOrder::Ui);
    world.setService<ScreenLocator>(&world.own(std::make_unique<UiScreenLocator>(world)));
    // Rects enabled from now on add themselves.
    for (RectTransform* rect : world.findObjectsOfType<RectTransform>())
        if (rect->isActiveAndEnabled()) ui.track(*rect);
    for (Button* button : world.findObjectsOfType<Button>())
        if (button->isActiveAndEnabled()) ui.focus().add(*button);
    return ui;
}

UiInput::UiInput(World& world) : world_(world), focus_(world) {}

bool UiInput::isOverUi(const Vec2& screen) const {
    return UiRaycaster::raycast(world_, screen).has_value();
}

std::optional<UiInput::Target> UiInput::pick(const Vec2& screen) const {
    // UI without a handler still gives a Target, with a null object, which keeps the search from
    // going on to the scene behind it.
    if (const auto hit = UiRaycaster::raycast(world_, screen)) return Target{hit->handler, hit->worldPoint};
    if (const ScenePicker* scene = world_.service<ScenePicker>())
        if (const auto hit = scene->pick(screen)) return Target{hit->object, hit->worldPoint};
    return std::nullopt;
}

namespace {
// The panel's own object counts as inside; a null object does not.
bool isInside(const GameObject* object, const GameObject& panel) {
    for (; object; object = object->parent())
        if (object == &panel) return true;
    return false;
}
}  // namespace

// Uses the holder settled in beginFrame, so a panel opened during the frame starts to block input
// only from the next one.
bool UiInput::takesInput(const GameObject& object) const {
    const ModalPanel* holder = holder_.get();
    return !holder || isInside(&object, holder->gameObject());
}

std::optional<UiInput::Target> UiInput::pickForPress(const Vec2& screen) const {
    const ModalPanel* holder = holder_.get();
    if (!holder) return pick(screen);
    // Nothing outside the panel hears the press, not even the world behind an empty spot.
    const auto hit = UiRaycaster::raycast(world_, screen);
    // The handler can be an ancestor of the element hit. A press on a picture inside the panel
    // whose handler sits above the panel is therefore swallowed too.
    if (!hit || !isInside(hit->element, holder->gameObject()) ||
        (hit->handler && !isInside(hit->handler, holder->gameObject())))
        return Target{};
    return Target{hit->handler, hit->worldPoint};
}

void UiInput::open(ModalPanel& panel) {
    panels_.push_back(&panel);
}

void UiInput::close(ModalPanel& panel) {
    // panels_ holds plain pointers that beginFrame follows, so a panel must be closed before it is
    // destroyed.
    std::erase(panels_, &panel);
}

void UiInput::deliver(GameObject& object, PointerEvent& event, bool down) {
    // Sends can nest, sharing receivers_ as a stack. If the outer send holds entries 0 and 1, one
    // started by its handler begins at 2 and cuts the list back to 2 when done, leaving the outer
    // entries in place.
    const Hook hook = down ? HookPointerDown : HookPointerUp;
    // Collected first: a handler may switch off or destroy its neighbours.
    const std::size_t first = receivers_.size();
    for (const auto& c : object.components())
        if (c->type().hooks & hook) receivers_.emplace_back(c.get());
    const std::size_t end = receivers_.size();
    for (std::size_t i = first; i < end; ++i) {
        // Indexed afresh on each turn, since a nested send can make the vector reallocate. The Ref
        // gives null for a component destroyed by an earlier handler.
        Component* c = receivers_[i].get();
        if (!c || !c->isActiveAndEnabled()) continue;
        runGuarded(
            down ? "onPointerDown failed" : "onPointerUp failed",
            [&] { down ? c->onPointerDown(event) : c->onPointerUp(event); },
            [&](const std::string& what) { world_.reportError(c, what); });
    }
    receivers_.resize(first);
}

void UiInput::beginFrame() {
    holder_ = nullptr;
    // Walks from the panel opened last, passing over open panels that do not hold the input.
    for (auto it = panels_.rbegin(); it != panels_.rend() && !holder_; ++it)
        if ((*it)->holdsInput()) holder_ = *it;
    const Input* input = world_.service<Input>();
    if (!input) return;
    // back() may close the panel, but holder_ is not chosen again, so the Escape press does not
    // hand the rest of this frame's input to whatever lies behind.
    if (ModalPanel* holder = holder_.get(); holder && input->keyDown(Key::Escape))
        runGuarded(
            "back failed", [&] { holder->back(); },
            [&](const std::string& what) { world_.reportError(holder, what); });
    // The release comes before the new press below, so when both arrive in one frame the old
    // object hears its release before pressed_ is overwritten.
    if (input->pointerUp()) {
        GameObject* pressed = pressed_.get();
        // Cleared before delivery, so pressedObject() is already null when the release handlers
        // run.
        pressed_ = nullptr;
        if (pressed) {
            // Uses pick rather than pickForPress: the event reports what is really under the
            // pointer, even outside the panel holding the input.
            const auto now = pick(input->pointerPosition());
            PointerEvent event{input->pointerPosition(),
                               pressPosition_,
                               pointerId_,
                               pressed,
                               now ? now->object : nullptr,
                               now ? now->worldPoint : Vec3(0, 0, 0)};
            deliver(*pressed, event, false);
        }
    }
    focus_.step(*input, *this);
    if (input->pointerDown()) {
        const Vec2 at = input->pointerPosition();
        const auto target = pickForPress(at);
        // Covers both a press on nothing and one the UI swallowed; neither records a pressed
        // object.
        if (!target || !target->object) return;
        pressPosition_ = at;
        pointerId_ = input->primaryFingerId().value_or(Input::pointerFinger);
        // Set before delivery, so the press handlers already see the object in pressedObject().
        pressed_ = target->object;
        PointerEvent event{at, at, pointerId_, target->object, target->object, target->worldPoint};
        deliver(*target->object, event, true);
    }
}

void UiInput::track(RectTransform& rect) {
    rects_.push_back(&rect);
}

void UiInput::untrack(RectTransform& rect) {
    // Order does not matter to the pass: each rect lays out its parents first.
    const auto it = std::find(rects_.begin(), rects_.end(), &rect);
    // A rect that was never tracked is ignored.
    if (it == rects_.end()) return;
    *it = rects_.back();
    rects_.pop_back();
}

void UiInput::afterLateUpdate() {
    ++layoutPass_;
    // track and untrack alter rects_, so layOut must not enable or disable rects while this loop
    // runs.
    for (RectTransform* rect : rects_) rect->layOut(layoutPass_);
}

}  // namespace engine
