/*
 * Filters trigger entries by tag, so only objects tagged "Traffic" or "TrafficCar" make the linked
 * vehicle stop.
 */
#include "game/traffic/AiDetector.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/traffic/VehControl.h"

namespace game {

void AiDetector::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& met = other.gameObject();
    if (!VSc || (met.tag != "Traffic" && met.tag != "TrafficCar")) return;
    // The linked vehicle may carry one of these tags itself, and must not be halted by its own
    // collider.
    if (&met == &VSc->gameObject()) return;
    VSc->StopMove();
}

TRACKSIDE_COMPONENT(AiDetector) {
    t.field("VSc", &AiDetector::VSc);
    t.rule([](const AiDetector& d, engine::RuleReport& r) {
        if (!d.VSc) r.fail("VSc", "must name the vehicle the sensor halts");
    });
}

}  // namespace game
