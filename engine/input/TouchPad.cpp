#include "engine/input/TouchPad.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

TRACKSIDE_COMPONENT(TouchPad) {
    t.field("padName", &TouchPad::padName);
    t.field("sensitivity", &TouchPad::sensitivity);
    t.rule([](const TouchPad& p, RuleReport& r) {
        if (p.padName.empty()) r.fail("padName", "must not be empty");
    });
}

float TouchPad::axis(int index) const {
    return index == 0 ? axes_->x : index == 1 ? axes_->y : 0.0f;
}

void TouchPad::onEnable() {
    require<Input>().addTouchPad(*this);
}

void TouchPad::onDisable() {
    release();
    // The input module may already be gone when the world is torn down.
    if (Input* in = world().service<Input>()) in->removeTouchPad(*this);
}

void TouchPad::onPointerDown(PointerEvent&) {
    // The UI hands presses of the primary pointer to the element under it.
    finger_ = require<Input>().primaryFingerId();
}

void TouchPad::onPointerUp(PointerEvent&) {
    release();
}

void TouchPad::release() {
    finger_->reset();
    axes_ = {0, 0};
}

void TouchPad::sample(const Input& in) {
    if (!finger_.get()) return;
    const Touch* touch = in.findTouch(*finger_.get());
    if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return release();
    axes_ = glm::clamp(touch->deltaPosition * sensitivity, Vec2(-1), Vec2(1));
}

}  // namespace engine
