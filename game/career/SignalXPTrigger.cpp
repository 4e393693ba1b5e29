/*
 * Registers the volume's signal reference, with a rule that reports a failure when none is set.
 */
#include "game/career/SignalXPTrigger.h"

#include "engine/core/ComponentType.h"
#include "game/rail/Signal.h"

namespace game {

TRACKSIDE_COMPONENT(SignalXPTrigger) {
    t.field("MySignal", &SignalXPTrigger::MySignal);
    t.rule([](const SignalXPTrigger& s, engine::RuleReport& r) {
        if (!s.MySignal) r.fail("MySignal", "must name the signal this volume scores");
    });
}

}  // namespace game
