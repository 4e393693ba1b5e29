/*
 * Writes Limit to the TextMesh on SpeedText once, at start, so a later change of Limit does not
 * reach the board. Without either object nothing is written.
 */
#include "game/career/SpeedZone.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"

namespace game {

void SpeedZone::start() {
    if (!SpeedText) return;
    if (auto* board = SpeedText->getComponent<engine::TextMesh>()) board->text = std::to_string(Limit);
}

TRACKSIDE_COMPONENT(SpeedZone) {
    t.field("Limit", &SpeedZone::Limit);
    t.field("SpeedText", &SpeedZone::SpeedText);
    t.rule([](const SpeedZone& z, engine::RuleReport& r) {
        if (z.Limit <= 0) r.fail("Limit", "must be above 0");
    });
}

}  // namespace game
