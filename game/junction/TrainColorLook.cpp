/*
 * Switches the two badge lists in opposition, from the colour the train has at that moment. It
 * keeps no state, so Show has to be called again after a colour change.
 */
#include "game/junction/TrainColorLook.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/rail/TrainMatchColor.h"

namespace game {

void TrainColorLook::Show() {
    if (!Color) return;
    const bool blue = Color->TrainColor == ColorMatch::Blue;
    for (const auto& badge : BlueLook) engine::setActive(badge, blue);
    // Any colour other than Blue shows the red badges. Both lists are written on each call, so a
    // recoloured train drops its former look.
    for (const auto& badge : RedLook) engine::setActive(badge, !blue);
}

TRACKSIDE_COMPONENT(TrainColorLook) {
    t.field("Color", &TrainColorLook::Color);
    t.field("BlueLook", &TrainColorLook::BlueLook);
    t.field("RedLook", &TrainColorLook::RedLook);
    t.op("Show", &TrainColorLook::Show);
    t.rule([](const TrainColorLook& l, engine::RuleReport& r) {
        if (!l.Color) r.fail("Color", "must name the train's colour");
        if (l.BlueLook.empty() || l.BlueLook.size() != l.RedLook.size())
            r.fail("RedLook", "both colours need their badges, as many of each");
    });
}

}  // namespace game
