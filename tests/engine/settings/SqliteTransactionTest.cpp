// Transactions on disk across processes: copies of the game doing read-modify-write on one file
// take turns and lose no update, one that holds the lock too long is reported as another copy
// using the save, and a process killed at any step of a transaction leaves all of it or none.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/settings/SqliteSettings.h"
#include "support/InChildProcess.h"
#include "support/ScratchDirectory.h"
#include "support/StoreFaultPlan.h"

namespace {

using engine::SqliteSettings;

// One copy's purchases: pay one coin from "TotalMoney" into "spent" and count it, each a
// read-modify-write transaction. The balance and the spending always sum to the start.
[[noreturn]] void buyMany(const std::filesystem::path& folder, int purchases) {
    engine::Log log;
    auto store = SqliteSettings::open(folder, log).store;
    if (!store) _exit(3);
    for (int i = 0; i < purchases; ++i) {
        const auto paid = store->transaction([&] {
            store->setInt("TotalMoney", store->getInt("TotalMoney") - 1);
            store->setInt("spent", store->getInt("spent") + 1);
        });
        if (!paid.ok()) _exit(6);
    }
    _exit(0);
}

TEST(SqliteTransaction, CopiesDoingReadModifyWriteOnOneFileEndWithTheExactSum) {
    constexpr int copies = 4;
    constexpr int purchases = 150;
    testsupport::ScratchDirectory folder;
    {
        engine::Log log;
        SqliteSettings::open(folder.path(), log).store->setInt("TotalMoney", 10000);
    }
    const std::vector<int> codes =
        testsupport::inCopiesAtOnce(copies, [&](int) { buyMany(folder.path(), purchases); });
    EXPECT_EQ(codes, std::vector<int>(copies, 0)) << "3: no store, 6: a purchase did not commit";

    engine::Log log;
    auto store = SqliteSettings::open(folder.path(), log).store;
    EXPECT_EQ(store->getInt("spent"), copies * purchases);
    EXPECT_EQ(store->getInt("TotalMoney"), 10000 - copies * purchases);
}

TEST(SqliteTransaction, AnotherCopyHoldingTheLockTooLongIsReportedAsSuch) {
    testsupport::ScratchDirectory folder;
    engine::Log log;
    auto store = SqliteSettings::open(folder.path(), log).store;
    store->setInt("TotalMoney", 800);

    // Another copy, stopped in the middle of its own purchase.
    sqlite3* other = nullptr;
    sqlite3_open((folder / SqliteSettings::fileName).c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto result =
        store->transaction([&] { store->setInt("TotalMoney", store->getInt("TotalMoney") - 500); });
    EXPECT_EQ(result.cause, engine::StoreFailure::Busy);
    EXPECT_EQ(result.error, "cannot store \"TotalMoney\" in settings store " +
                                (folder / SqliteSettings::fileName).string() +
                                ": another copy of the game is using the save (database is locked)");
    EXPECT_EQ(log.texts(), std::vector<std::string>{result.error});
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(store->getInt("TotalMoney"), 800);
    EXPECT_TRUE(store->setInt("TotalMoney", 300).ok());
}

// A purchase: three keys that must change together.
engine::StoreWrite buy(SqliteSettings& store) {
    return store.transaction([&] {
        store.setInt("TotalMoney", store.getInt("TotalMoney") - 500);
        store.setString("TrainUnlocked2", "true");
        store.setInt("SelectedTrain", 2);
    });
}

std::string purchaseState(const std::filesystem::path& folder) {
    engine::Log log;
    auto store = SqliteSettings::open(folder, log).store;
    if (!store) return "no store";
    return std::to_string(store->getInt("TotalMoney")) + " " + store->getString("TrainUnlocked2") + " " +
           std::to_string(store->getInt("SelectedTrain"));
}

TEST(SqliteTransaction, AProcessKilledAtAnyStepOfATransactionLeavesAllOfItOrNone) {
    const std::string before = "800 false 1";
    const std::string after = "300 true 2";
    for (int at = 1; at <= 5; ++at) {
        SCOPED_TRACE("killed before step " + std::to_string(at));
        testsupport::ScratchDirectory folder;
        {
            engine::Log log;
            auto store = SqliteSettings::open(folder.path(), log).store;
            store->transaction([&] {
                store->setInt("TotalMoney", 800);
                store->setString("TrainUnlocked2", "false");
                store->setInt("SelectedTrain", 1);
            });
        }
        const std::string report = testsupport::inChildProcess([&] {
            engine::Log log;
            auto store = SqliteSettings::open(folder.path(), log).store;
            testsupport::StoreFaultPlan kill(at, testsupport::StoreFaultPlan::Action::Stop);
            store->setFaults(&kill);
            return buy(*store).ok() ? std::string("bought") : std::string("failed");
        });
        // Steps 1 to 4 are the three writes and the commit; at 5 the purchase is over.
        if (at <= 4) {
            EXPECT_EQ(report, "child ended with status 9");
            EXPECT_EQ(purchaseState(folder.path()), before);
        } else {
            EXPECT_EQ(report, "bought");
            EXPECT_EQ(purchaseState(folder.path()), after);
        }
    }
}

}  // namespace
