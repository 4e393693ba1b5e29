/*
 * Each enable starts a coroutine that waits DelayOff seconds and then deactivates the object, so
 * showing it again begins a new full wait.
 */
#include "game/career/HideObject.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

void HideObject::onEnable() {
    startCoroutine(hideLater());
}

engine::Coroutine HideObject::hideLater() {
    co_await engine::seconds(DelayOff);
    gameObject().setActive(false);
}

TRACKSIDE_COMPONENT(HideObject) {
    t.field("DelayOff", &HideObject::DelayOff);
    t.rule([](const HideObject& h, engine::RuleReport& r) {
        if (h.DelayOff < 0) r.fail("DelayOff", "must not be negative");
    });
}

}  // namespace game
