/*
 * Picks the current train's object out of a caller's list, turning a bad index or an unset entry
 * into null.
 */
#include "game/cameras/ShownTrainEntry.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/shell/ShownTrain.h"

namespace game {

engine::GameObject* shownTrainEntry(const engine::Component& owner,
                                    const std::vector<engine::Ref<engine::GameObject>>& entries,
                                    const std::string& field, const std::string& entriesName,
                                    const std::string& consequence, bool& reported) {
    const int shown = ShownTrain::number;
    // The range tests come first, so with 3 entries a number of 3 or -1 never indexes the list.
    if (shown >= 0 && shown < int(entries.size()) && entries[shown]) return entries[shown].get();
    // The flag is the caller's and a hit never clears it, so later misses stay silent, even for
    // another train.
    if (!reported) {
        reported = true;
        owner.log().error(owner.describe() + ": no " + field + " for train " + std::to_string(shown) + " (" +
                          std::to_string(entries.size()) + " " + entriesName + "); " + consequence);
    }
    return nullptr;
}

}  // namespace game
