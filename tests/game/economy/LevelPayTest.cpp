/*
 * Checks that a won level adds 100 to TotalMoney, leaves Coins alone and shares the fate of a
 * transaction it is called inside.
 */
#include "game/economy/LevelPay.h"

#include <gtest/gtest.h>

#include "engine/settings/MemorySettings.h"
#include "game/shell/StoredKeys.h"
#include "support/StoreFaultPlan.h"

namespace {

namespace keys = game::keys;

TEST(LevelPay, AWinPaysTheGarageBalanceAndNeverTheCoinWallet) {
    engine::MemorySettings store;
    store.setInt(keys::Coins, 40);
    EXPECT_EQ(game::payWonLevel(store), 100);
    EXPECT_EQ(game::payWonLevel(store), 200);
    EXPECT_EQ(store.getInt(keys::TotalMoney), 200);
    EXPECT_EQ(store.getInt(keys::Coins), 40);
}

// A mode's completion pays inside its own transaction: when that one is not kept, neither is the pay.
TEST(LevelPay, ThePayIsKeptOrLostWithTheCompletionItJoins) {
    for (const bool fails : {false, true}) {
        engine::MemorySettings store;
        store.setInt(keys::TotalMoney, 300);
        // The fault is placed by counting store steps: after the LevelsUnlocked3 write and the
        // pay, the third is the commit. Another write inside the transaction would shift it; 0
        // plans no fault.
        testsupport::StoreFaultPlan commitFails(fails ? 3 : 0);
        store.setFaults(&commitFails);
        store.transaction([&] {
            store.setInt(keys::LevelsUnlocked3, 4);
            game::payWonLevel(store);
        });
        // Faults come off first, so the reads below see what was kept.
        store.setFaults(nullptr);
        EXPECT_EQ(store.getInt(keys::TotalMoney), fails ? 300 : 400) << fails;
        EXPECT_EQ(store.getInt(keys::LevelsUnlocked3), fails ? 0 : 4) << fails;
    }
}

}  // namespace
