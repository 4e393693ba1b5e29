/*
 * Feeds the pad's two axes to the SmoothMouseLook that awake() looks up, and switches the pad's
 * object on and off with this component. Without a look or a pad, update() writes nothing.
 */
#include "game/cameras/LookAroundInput.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/input/TouchPad.h"
#include "game/cameras/SmoothMouseLook.h"

namespace game {

void LookAroundInput::awake() {
    look_ = gameObject().getComponent<SmoothMouseLook>();
    if (!look_.get())
        log().error(gameObject().path() + ": LookAroundInput needs a SmoothMouseLook on its object");
}

void LookAroundInput::onEnable() {
    showPad(true);
}

void LookAroundInput::onDisable() {
    showPad(false);
}

void LookAroundInput::showPad(bool show) {
    if (Pad) Pad->gameObject().setActive(show);
}

void LookAroundInput::update() {
    SmoothMouseLook* look = look_.get().get();
    if (!look || !Pad) return;
    // Assigned rather than added, so the offset follows the current axis: 0.05 at Speed 8 gives
    // 0.4, and 0 stops the turn.
    look->offsetX = Pad->axis(0) * Speed;
    look->offsetY = Pad->axis(1) * Speed;
}

TRACKSIDE_COMPONENT(LookAroundInput) {
    t.field("Pad", &LookAroundInput::Pad);
    t.field("Speed", &LookAroundInput::Speed);
    t.rule([](const LookAroundInput& c, engine::RuleReport& r) {
        if (!c.Pad) r.fail("Pad", "must name the touch area that turns the view");
        if (c.Speed <= 0) r.fail("Speed", "must be above 0");
    });
}

}  // namespace game
