/*
 * Makes the listed materials dusty on enable and washes them off when asked, with the same
 * dustEffect for both. Each call looks the materials up by name again. EnableScripts is separate
 * and only switches parts on, so they have to be off in the scene beforehand.
 */
#include "game/career/RustRemoval.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/render/Materials.h"
#include "game/career/DustFade.h"

namespace game {

void RustRemoval::onEnable() {
    auto& materials = engine::Materials::install(world());
    for (const auto& name : TrainMaterials) dustfade::makeDusty(materials.get(name), dustEffect);
}

void RustRemoval::SlowRemoveDustEffectStart() {
    auto& materials = engine::Materials::install(world());
    // One coroutine per material, all started in this call, so the materials are washed side by
    // side rather than in turn.
    for (const auto& name : TrainMaterials)
        startCoroutine(dustfade::washOff(materials.get(name), dustEffect));
}

void RustRemoval::EnableScripts() {
    for (const auto& part : RotaionSc)
        if (part) part->setEnabled(true);
}

TRACKSIDE_COMPONENT(RustRemoval) {
    t.field("TrainMaterials", &RustRemoval::TrainMaterials);
    t.field("dustEffect", &RustRemoval::dustEffect);
    t.field("RotaionSc", &RustRemoval::RotaionSc);
    t.op("SlowRemoveDustEffectStart", &RustRemoval::SlowRemoveDustEffectStart);
    t.op("EnableScripts", &RustRemoval::EnableScripts);
    t.rule([](const RustRemoval& w, engine::RuleReport& r) {
        // The shared effect is checked once, then each name for being empty.
        dustfade::checkEffect(w.dustEffect, "dustEffect", r);
        for (std::size_t i = 0; i < w.TrainMaterials.size(); ++i)
            if (w.TrainMaterials[i].empty())
                r.fail("TrainMaterials", "entry " + std::to_string(i) + " names no material");
    });
}

}  // namespace game
