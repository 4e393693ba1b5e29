/*
 * On enable the selected train's material is made dusty, and the registered operation starts a
 * coroutine that washes it off. Both steps get their train from washed(), look its material up by
 * name and pass on the first dustEffect of the entry.
 */
#include "game/career/Manager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Materials.h"
#include "game/career/DustFade.h"

namespace game {

void Manager::onEnable() {
    if (const TrainDetail* train = washed())
        dustfade::makeDusty(engine::Materials::install(world()).get(train->TrainMaterial),
                            train->dustEffect.front());
}

void Manager::SlowRemoveDustEffectStart() {
    if (const TrainDetail* train = washed())
        startCoroutine(dustfade::washOff(engine::Materials::install(world()).get(train->TrainMaterial),
                                         train->dustEffect.front()));
}

// A non-null result has at least one dustEffect, which is what lets the callers use front()
// unchecked. It points into Trains, so it holds only until that vector is changed.
const TrainDetail* Manager::washed() const {
    // The size test comes first: with Trains empty, 0 < 0 fails and nothing is indexed.
    if (TrainIndex < int(Trains.size()) && !Trains[std::size_t(TrainIndex)].dustEffect.empty())
        return &Trains[std::size_t(TrainIndex)];
    log().error(gameObject().path() + ": no train with a dustEffect to wash");
    return nullptr;
}

TRACKSIDE_COMPONENT(Manager) {
    t.field("Trains", &Manager::Trains);
    t.op("SlowRemoveDustEffectStart", &Manager::SlowRemoveDustEffectStart);
    t.rule([](const Manager& m, engine::RuleReport& r) {
        // The wash works on the first train.
        if (m.Trains.empty()) r.fail("Trains", "must hold the train to wash");
        for (std::size_t i = 0; i < m.Trains.size(); ++i) {
            const std::string entry = "entry " + std::to_string(i);
            if (m.Trains[i].TrainMaterial.empty()) r.fail("Trains", entry + " names no TrainMaterial");
            // front() needs a filled vector, so an empty one is reported here and not passed to
            // checkEffect.
            if (m.Trains[i].dustEffect.empty())
                r.fail("Trains", entry + " has no dustEffect");
            else
                dustfade::checkEffect(m.Trains[i].dustEffect.front(), "Trains", r);
        }
    });
}

}  // namespace game
