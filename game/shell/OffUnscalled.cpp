#include "game/shell/OffUnscalled.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

// A coroutine rather than a delayed call: it dies with the deactivation, so a panel closed and
// reopened early gets its full delay again.
void OffUnscalled::onEnable() {
    startCoroutine(closeLater());
}

engine::Coroutine OffUnscalled::closeLater() {
    co_await engine::realSeconds(delay);
    gameObject().setActive(false);
}

TRACKSIDE_COMPONENT(OffUnscalled) {
    t.field("delay", &OffUnscalled::delay);
    t.rule([](const OffUnscalled& o, engine::RuleReport& r) {
        if (o.delay < 0) r.fail("delay", "must not be negative");
    });
}

}  // namespace game
