/*
 * Checks the bookkeeping done when a level is finished: best stars, pack totals, unlocks,
 * completion and pay, all kept as keys in a settings store. Each test seeds a store of its own,
 * calls recordFinishedLevel with pack, level, stars, levels per pack and number of packs, then
 * reads the keys back. A second call on the same store stands for playing again.
 */
#include "game/puzzle/PuzzleProgress.h"

#include <gtest/gtest.h>

#include "engine/settings/MemorySettings.h"

namespace {

TEST(PuzzleProgress, ABetterScoreRaisesTheBestAndThePackTotalAndUnlocksTheNextLevel) {
    engine::MemorySettings store;
    store.setInt("LP0_level-3stars", 1);
    store.setInt("LP_level_pack_0stars", 4);
    // The pack total grows by the improvement, not by the new score: 4 + (2 - 1) = 5.
    game::recordFinishedLevel(store, "LP", 0, 3, 2, 10, 4);
    EXPECT_EQ(store.getInt("LP0_level-3stars"), 2);
    EXPECT_EQ(store.getInt("LP_level_pack_0stars"), 5);
    EXPECT_EQ(store.getInt("LP0_level-4"), 1);
    // A worse score keeps the best.
    game::recordFinishedLevel(store, "LP", 0, 3, 1, 10, 4);
    EXPECT_EQ(store.getInt("LP0_level-3stars"), 2);
    EXPECT_EQ(store.getInt("LP_level_pack_0stars"), 5);
}

TEST(PuzzleProgress, ThePacksLastLevelCompletesItAndUnlocksTheNextPackButNotPastTheLast) {
    engine::MemorySettings store;
    game::recordFinishedLevel(store, "LP", 2, 10, 3, 10, 4);
    EXPECT_EQ(store.getInt("LP_level_pack_2completed"), 1);
    EXPECT_EQ(store.getInt("LP_level_pack_3"), 1);
    EXPECT_FALSE(store.hasKey("LP2_level-11"));
    // Pack 4 of 4 is the last, so it is completed without creating a key for a fifth.
    game::recordFinishedLevel(store, "LP", 4, 10, 3, 10, 4);
    EXPECT_EQ(store.getInt("LP_level_pack_4completed"), 1);
    EXPECT_FALSE(store.hasKey("LP_level_pack_5"));
}

TEST(PuzzleProgress, OnlyALevelsFirstFinishPaysTheGarage) {
    engine::MemorySettings store;
    store.setInt("TotalMoney", 40);
    store.setInt("coins", 7);
    game::recordFinishedLevel(store, "LP", 0, 3, 1, 10, 4);
    // The first finish adds 100 to the 40 already there.
    EXPECT_EQ(store.getInt("TotalMoney"), 140);
    // Finished again, even with more stars: the board is known, the pay is not given twice.
    game::recordFinishedLevel(store, "LP", 0, 3, 3, 10, 4);
    EXPECT_EQ(store.getInt("TotalMoney"), 140);
    EXPECT_EQ(store.getInt("coins"), 7);
}

}  // namespace
