/*
 * Matches the computer train to the player's train when the component is enabled. The selected
 * number becomes an index into Trains; that object is activated and handed to the start trigger.
 * The registered rule checks the same list for its length and for empty entries.
 */
#include "game/junction/TrainSelect.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/career/GameManager.h"
#include "game/economy/Train_Selection.h"
#include "game/junction/AITrigger.h"

namespace game {

void TrainSelect::onEnable() {
    const GameManager* level = GameManager::instance;
    if (!level) return;
    // Train numbers start at 1, so train 1 uses entry 0. A SelTrain of 0 gives -1, which the range
    // check below rejects.
    const int index = level->SelTrain - 1;
    if (index < 0 || index >= int(Trains.size()) || !Trains[index]) {
        log().error(gameObject().path() + ": no computer train for train " + std::to_string(level->SelTrain) +
                    " (Trains holds " + std::to_string(Trains.size()) + "); none is chosen");
        return;
    }
    Trains[index]->setActive(true);
    // StartAITrain finds its controller through this reference, so the assignment must come before
    // the trigger fires.
    if (TrainTrigger) TrainTrigger->AITrain = Trains[index];
}

TRACKSIDE_COMPONENT(TrainSelect) {
    t.field("Trains", &TrainSelect::Trains);
    t.field("TrainTrigger", &TrainSelect::TrainTrigger);
    t.rule([](const TrainSelect& s, engine::RuleReport& r) {
        if (s.Trains.size() != std::size_t(Train_Selection::TrainCount))
            r.fail("Trains", "must hold a computer train per purchasable train (" +
                                 std::to_string(Train_Selection::TrainCount) + " trains, " +
                                 std::to_string(s.Trains.size()) + " entries)");
        for (std::size_t i = 0; i < s.Trains.size(); ++i)
            if (!s.Trains[i]) r.fail("Trains", "entry " + std::to_string(i) + " names no train");
    });
}

}  // namespace game
