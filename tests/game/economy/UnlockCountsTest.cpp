#include "game/economy/UnlockCounts.h"

#include <gtest/gtest.h>

#include "engine/settings/MemorySettings.h"
#include "game/shell/StoredKeys.h"

namespace {

namespace keys = game::keys;

struct Next {
    int stored;
    int finished;
    std::optional<int> next;
    int storedAfter;
};

TEST(UnlockCounts, NextOffersTheFollowingLevelAndTheCountNeverFalls) {
    const Next cases[] = {
        {1, 0, 1, 1},                // the last offered: played at once, count stays
        {1, 1, 2, 2},                // the one after it: now offered
        {5, 1, 2, 5},                // a replay leaves the count where the player had reached
        {5, 4, 5, 5},                // the last offered
        {5, 5, 6, 6},                // the one after it
        {2, 4, std::nullopt, 2},     // past the levels offered: back to the menu
        {16, 15, std::nullopt, 16},  // the last level
        {1000, 3, 4, 1000},          // a damaged count is not made worse
        {-3, 0, std::nullopt, -3},   // nor is a negative one trusted
        {3, -1, std::nullopt, 3},
    };
    for (const Next& c : cases) {
        engine::MemorySettings store;
        store.setInt(keys::LevelsUnlocked3, c.stored);
        EXPECT_EQ(game::advanceModeLevel(store, keys::LevelsUnlocked3, c.finished), c.next)
            << c.stored << " " << c.finished;
        EXPECT_EQ(store.getInt(keys::LevelsUnlocked3), c.storedAfter) << c.stored << " " << c.finished;
    }
}

TEST(UnlockCounts, StoredCountsAreHeldToOneUpToWhatTheModeOffers) {
    engine::MemorySettings store;
    const std::pair<int, int> cases[] = {{-7, 1}, {0, 1}, {1, 1}, {8, 8}, {9, 9}, {1000, 9}};
    for (const auto& [stored, read] : cases) {
        store.setInt(keys::LevelsUnlocked, stored);
        EXPECT_EQ(game::storedUnlockCount(store, keys::LevelsUnlocked, game::CareerMaxUnlocked), read)
            << stored;
    }
    EXPECT_EQ(game::storedUnlockCount(engine::MemorySettings(), keys::LevelsUnlocked3, game::ModeMaxUnlocked),
              1);
}

}  // namespace
