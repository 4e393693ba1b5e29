/*
 * Stores a finished level's result in one store transaction, reading the old best before anything
 * is written, since both the pay and the star total depend on it.
 */
#include "game/puzzle/PuzzleProgress.h"

#include "game/economy/LevelPay.h"
#include "game/shell/StoredKeys.h"

namespace game {

engine::StoreWrite recordFinishedLevel(engine::SettingsStore& store, std::string_view levelMode, int pack,
                                       int level, int stars, int maxLevels, int maxPacks) {
    const std::string best = keys::PuzzleLevelStars(levelMode, pack, level);
    return store.transaction([&] {
        const int old = store.getInt(best);
        // Only a first finish pays the Garage: a solved board is quick to solve again.
        if (old == 0) payWonLevel(store);
        // The pack total grows only by the gain: a best of 1 raised to 3 adds 2, and an equal or
        // lower result adds nothing.
        if (old < stars) {
            store.setInt(best, stars);
            addInt(store, keys::PuzzlePackStars(levelMode, pack), stars - old);
        }
        // With maxLevels 20, level 20 completes the pack while level 19 unlocks level 20.
        if (level + 1 > maxLevels) {
            store.setInt(keys::PuzzlePackCompleted(levelMode, pack), 1);
            if (pack + 1 <= maxPacks) store.setInt(keys::PuzzlePack(levelMode, pack + 1), 1);
        } else {
            store.setInt(keys::PuzzleLevel(levelMode, pack, level + 1), 1);
        }
    });
}

}  // namespace game
