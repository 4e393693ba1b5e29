/*
 * Compares the signal's state with SignalCondition at the moment a computer train enters. On a
 * match it runs the actions and then slows the clock, using the same scale as
 * TriggerEvent_Junction.
 */
#include "game/junction/TriggerEventwork.h"

#include "engine/core/ActionList.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/junction/Signal_Train.h"
#include "game/junction/TriggerEvent_Junction.h"
#include "game/rail/AITrainController.h"

namespace game {

void TriggerEventwork::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != computerTrainTag) return;
    if (SignalCheck && SignalCheck->SignalOn == SignalCondition) {
        engine::performActions(TriggerWork, *this);
        world().time().setTimeScale(TriggerEvent_Junction::hintTimeScale);
    }
    // Outside the test on purpose of the rule that one train decides: if the signal does not
    // match, or none is set, the hint is used up unseen.
    gameObject().setActive(false);
}

TRACKSIDE_COMPONENT(TriggerEventwork) {
    t.field("SignalCheck", &TriggerEventwork::SignalCheck);
    t.field("SignalCondition", &TriggerEventwork::SignalCondition);
    t.field("TriggerWork", &TriggerEventwork::TriggerWork);
    t.rule([](const TriggerEventwork& w, engine::RuleReport& r) {
        if (!w.SignalCheck) r.fail("SignalCheck", "must name the signal the hint is about");
    });
}

}  // namespace game
