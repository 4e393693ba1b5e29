#include "game/career/TurnKey.h"

#include "engine/core/ComponentType.h"
#include "game/career/TurnSlider.h"

namespace game {

void TurnKey::onPointerDown(engine::PointerEvent&) {
    if (slider) slider->hold(isLeft ? -1 : 1);
}

void TurnKey::onPointerUp(engine::PointerEvent&) {
    if (slider) slider->hold(0);
}

// Controls hidden with the key still down (a crash, a station) leave the handle free.
void TurnKey::onDisable() {
    if (slider) slider->hold(0);
}

TRACKSIDE_COMPONENT(TurnKey) {
    t.field("slider", &TurnKey::slider);
    t.field("isLeft", &TurnKey::isLeft);
    t.rule([](const TurnKey& k, engine::RuleReport& r) {
        if (!k.slider) r.fail("slider", "must name the turn slider the key holds");
    });
}

}  // namespace game
