/*
 * On being enabled, asks the driving level for the player's train number, switches on the computer
 * train in the matching slot and hands that same object to the trigger. Without a driving level,
 * or without a train in that slot, nothing is switched on and the trigger keeps what it had.
 */
#include "game/junction/TrainSelect.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/level/DrivingLevel.h"
#include "game/rail/AITrigger.h"
#include "game/shell/ShownTrain.h"

namespace game {

void TrainSelect::onEnable() {
    const DrivingLevel* level = DrivingLevel::instance;
    if (!level) return;
    const int train = level->selectedTrain();
    // Train numbers start at 1 and the list at 0: train 3 uses Trains[2], and a number of 0 gives
    // -1, which is refused below.
    const int index = train - 1;
    if (index < 0 || index >= int(Trains.size()) || !Trains[index]) {
        log().error(gameObject().path() + ": no computer train for train " + std::to_string(train) +
                    " (Trains holds " + std::to_string(Trains.size()) + "); none is chosen");
        return;
    }
    // The other entries are not touched, so they have to be off already for just one to run.
    Trains[index]->setActive(true);
    if (TrainTrigger) TrainTrigger->AITrain = Trains[index];
}

TRACKSIDE_COMPONENT(TrainSelect) {
    t.field("Trains", &TrainSelect::Trains);
    t.field("TrainTrigger", &TrainSelect::TrainTrigger);
    t.rule([](const TrainSelect& s, engine::RuleReport& r) {
        if (s.Trains.size() != std::size_t(ShownTrain::TrainCount))
            r.fail("Trains", "must hold a computer train per purchasable train (" +
                                 std::to_string(ShownTrain::TrainCount) + " trains, " +
                                 std::to_string(s.Trains.size()) + " entries)");
        for (std::size_t i = 0; i < s.Trains.size(); ++i)
            if (!s.Trains[i]) r.fail("Trains", "entry " + std::to_string(i) + " names no train");
    });
}

}  // namespace game
