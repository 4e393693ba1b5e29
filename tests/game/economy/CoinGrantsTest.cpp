/*
 * Checks that coin and mode grants either reach the settings store completely or leave it as it
 * was, and that they return the value actually kept.
 */
#include "game/economy/CoinGrants.h"

#include <gtest/gtest.h>

#include "engine/settings/MemorySettings.h"
#include "game/shell/StoredKeys.h"
#include "support/StoreFaultPlan.h"

namespace {

namespace keys = game::keys;
using testsupport::StoreFaultPlan;

// The third video opens the mode, so a count going from 2 to 3 has to be stored together with the
// mode key. Whichever step fails, the store must still hold 2 and no mode key.
TEST(CoinGrants, TheVideoThatOpensAModeKeepsBothKeysOrNeitherAndSaysWhatWasKept) {
    // Count the steps of the grant once, then fail each of them in turn.
    engine::MemorySettings counted;
    counted.setInt(keys::VideoC("Traffic"), 2);
    StoreFaultPlan count;
    counted.setFaults(&count);
    EXPECT_EQ(game::grantModeVideo(counted, "Traffic", 3), 3);
    EXPECT_EQ(counted.getInt(keys::Mode("Traffic")), 1);
    ASSERT_GE(count.steps(), 3);
    for (int step = 1; step <= count.steps(); ++step) {
        engine::MemorySettings store;
        store.setInt(keys::VideoC("Traffic"), 2);
        StoreFaultPlan fail(step);
        store.setFaults(&fail);
        EXPECT_EQ(game::grantModeVideo(store, "Traffic", 3), 2) << step;
        // Faults are lifted first so that the checks read the store undisturbed.
        store.setFaults(nullptr);
        EXPECT_EQ(store.getInt(keys::VideoC("Traffic")), 2) << step;
        EXPECT_FALSE(store.hasKey(keys::Mode("Traffic"))) << step;
    }
}

TEST(CoinGrants, AGrantTheStoreCouldNotKeepReportsTheWalletAsItStayed) {
    // The unary plus turns each lambda into a plain function pointer, giving the list a single
    // type.
    for (const auto grant : {+[](engine::SettingsStore& s) { return game::grantCoins(s, 250); },
                             +[](engine::SettingsStore& s) { return game::grantDoubleCoins(s, 100); }}) {
        engine::MemorySettings store;
        store.setInt(keys::Coins, 40);
        StoreFaultPlan full(1, StoreFaultPlan::Action::FailOnward);
        store.setFaults(&full);
        EXPECT_EQ(grant(store), 40);
        store.setFaults(nullptr);
        EXPECT_EQ(store.getInt(keys::Coins), 40);
    }
}

TEST(CoinGrants, SumsStopAtTheLargestWallet) {
    engine::MemorySettings store;
    store.setInt(keys::Coins, 2'000'000'000);
    // Adding twice 100 would give only 2'000'000'200, so reaching the cap means the wallet itself
    // enters the sum.
    EXPECT_EQ(game::grantDoubleCoins(store, 100), 2'147'483'647);
    EXPECT_EQ(game::grantCoins(store, 500), 2'147'483'647);
}

}  // namespace
