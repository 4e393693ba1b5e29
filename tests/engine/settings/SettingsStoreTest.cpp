// The store's contract, held by every backend: zero values for missing keys, separate types,
// case-sensitive keys, a write that replaces both value and type, and transactions that commit
// every write of their body or none.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/settings/MemorySettings.h"
#include "engine/settings/SqliteSettings.h"
#include "support/ScratchDirectory.h"
#include "support/StoreFaultPlan.h"
#include "support/StoreValue.h"

namespace {

using engine::SettingsStore;
using engine::StoredValue;

// Runs one set of tests over a table of backends, reaching them almost entirely through the
// `SettingsStore` interface, so a new table row inherits the whole contract. Before a test body,
// the fixture opens a store in a scratch folder; afterwards it demands an empty log, so a test
// that provokes logged failures has to clear the log itself. Failures come from a `StoreFaultPlan`
// handed to the store, which counts the store's steps and fails the one with the given number. The
// last test builds a `MemorySettings` directly, because it needs constructor arguments the table
// does not pass.
struct Backend {
    const char* name;
    std::function<std::unique_ptr<SettingsStore>(const std::filesystem::path& folder, engine::Log& log)> open;
};

// The names end up in the test names, so they must be unique and hold only characters gtest
// accepts there. The memory backend ignores both the folder and the log.
const Backend backends[] = {
    {"Memory",
     [](const std::filesystem::path&, engine::Log&) { return std::make_unique<engine::MemorySettings>(); }},
    {"Sqlite",
     [](const std::filesystem::path& folder, engine::Log& log) -> std::unique_ptr<SettingsStore> {
         // Only the store is kept from the result of opening; the error text is dropped, so a
         // failed open shows up as the null pointer that `SetUp` checks for.
         return engine::SqliteSettings::open(folder, log).store;
     }},
};

// Where a store says its values are, as its messages name it.
std::string placeOf(const SettingsStore& store) {
    // Tells the backends apart by their dynamic type, because the interface offers these tests no
    // common name for a place. Whatever is not a `SqliteSettings` is taken to be in memory, so a
    // further backend with its own wording needs a branch here.
    if (const auto* sqlite = dynamic_cast<const engine::SqliteSettings*>(&store))
        return "settings store " + sqlite->file().string();
    return "the settings in memory";
}

// Gives every contract test a store of its own, so no test sees keys left by another and the tests
// can run in any order.
class SettingsStoreContract : public testing::TestWithParam<Backend> {
protected:
    // A fatal failure here makes gtest skip the test body, which is why the bodies use `store`
    // without checking it for null.
    void SetUp() override {
        store = GetParam().open(folder.path(), log);
        ASSERT_NE(store, nullptr);
    }
    // Turns any unexpected log line into a failure of the test that caused it. It runs before the
    // members are destroyed, so lines logged while the store closes are not seen.
    void TearDown() override { EXPECT_EQ(log.texts(), std::vector<std::string>{}); }

    // Members are destroyed in reverse order: the store goes first, while the log it was given and
    // the folder it lives in still exist. Keep `store` last.
    testsupport::ScratchDirectory folder;
    engine::Log log;
    std::unique_ptr<SettingsStore> store;
};

TEST_P(SettingsStoreContract, MissingKeysReadAsZeroValues) {
    EXPECT_FALSE(store->hasKey("coins"));
    EXPECT_EQ(store->getInt("coins"), 0);
    EXPECT_EQ(store->getFloat("coins"), 0.0f);
    EXPECT_EQ(store->getString("coins"), "");
    // `get` is what tells a missing key from a stored zero; the typed getters answer 0 in both
    // cases.
    EXPECT_EQ(store->get("coins"), std::nullopt);
}

TEST_P(SettingsStoreContract, EachTypeReadsOnlyAsItself) {
    store->setInt("i", 7);
    store->setFloat("f", 0.25f);
    store->setString("s", "true");

    EXPECT_EQ(store->getInt("i"), 7);
    // No conversion between types: the int 7 reads as 0.0f, not 7.0f, and as an empty string, not
    // "7".
    EXPECT_EQ(store->getFloat("i"), 0.0f);
    EXPECT_EQ(store->getString("i"), "");

    EXPECT_EQ(store->getFloat("f"), 0.25f);
    EXPECT_EQ(store->getInt("f"), 0);
    EXPECT_EQ(store->getString("f"), "");

    EXPECT_EQ(store->getString("s"), "true");
    EXPECT_EQ(store->getInt("s"), 0);
    EXPECT_EQ(store->getFloat("s"), 0.0f);

    for (const char* key : {"i", "f", "s"}) EXPECT_TRUE(store->hasKey(key)) << key;
}

TEST_P(SettingsStoreContract, WritingAnotherTypeReplacesValueAndType) {
    store->setInt("Music", 3);
    store->setFloat("Music", 0.5f);
    EXPECT_EQ(store->get("Music"), StoredValue(0.5f));
    // The int 3 must be gone, not kept beside the float: one key holds one value of one type.
    EXPECT_EQ(store->getInt("Music"), 0);

    store->setString("Music", "loud");
    EXPECT_EQ(store->get("Music"), StoredValue(std::string("loud")));
    EXPECT_EQ(store->getFloat("Music"), 0.0f);

    store->setInt("Music", -2);
    EXPECT_EQ(store->get("Music"), StoredValue(-2));
}

TEST_P(SettingsStoreContract, KeysAreCaseSensitive) {
    store->setInt("Level", 4);
    store->setInt("level", 2);
    EXPECT_EQ(store->getInt("Level"), 4);
    EXPECT_EQ(store->getInt("level"), 2);
    EXPECT_FALSE(store->hasKey("LEVEL"));
}

TEST_P(SettingsStoreContract, ValuesComeBackExactly) {
    // Edge cases of each type. The zero byte case passes its length, 3, because a plain literal
    // would end at the zero and store only "a". The key with a quote and a semicolon would break a
    // statement built by pasting keys into SQL text. An empty key is a key like any other.
    const std::pair<std::string, StoredValue> values[] = {
        {"max int", std::numeric_limits<int>::max()},
        {"min int", std::numeric_limits<int>::min()},
        {"zero", 0},
        {"tenth", 0.1f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"huge", -std::numeric_limits<float>::max()},
        {"infinite", std::numeric_limits<float>::infinity()},
        {"empty", std::string()},
        {"digits stay text", std::string("12")},
        {"unicode", std::string("Zugführer \xF0\x9F\x9A\x82")},
        {"inner zero byte", std::string("a\0b", 3)},
        {"'; DROP TABLE settings; --", std::string("\"quoted\"")},
        {"", std::string("empty key")},
    };
    // Everything is written before anything is read, so a write that disturbs another key shows up
    // as well.
    for (const auto& [key, value] : values) testsupport::storeValue(*store, key, value);
    for (const auto& [key, value] : values) EXPECT_EQ(store->get(key), value) << "key \"" << key << "\"";
}

TEST_P(SettingsStoreContract, AStoreThatWritesIsSaving) {
    EXPECT_TRUE(store->setInt("coins", 100).ok());
    EXPECT_TRUE(store->setString("Skybox", "Day").ok());
    EXPECT_EQ(store->unsavedReason(), "");
    EXPECT_EQ(store->unsavedCause(), engine::StoreFailure::None);
    EXPECT_EQ(store->failedCommits(), 0);
}

// A purchase's shape: a balance read and written back, a flag set, a key that did not exist.
engine::StoreWrite buy(SettingsStore& store) {
    // With no faults and 800 in `TotalMoney` this leaves 300. The results of the single writes are
    // ignored, since a failure of any of them comes back in the transaction's own result. It makes
    // four steps for a fault plan: three writes and the commit.
    return store.transaction([&] {
        store.setInt("TotalMoney", store.getInt("TotalMoney") - 500);
        store.setString("TrainUnlocked2", "true");
        store.setInt("SelectedTrain", 2);
    });
}

std::vector<std::optional<StoredValue>> purchaseKeys(const SettingsStore& store) {
    // Reads with `get`, so that a key which must stay missing compares as nullopt and not as a
    // zero value.
    return {store.get("TotalMoney"), store.get("TrainUnlocked2"), store.get("SelectedTrain")};
}

TEST_P(SettingsStoreContract, ATransactionCommitsEveryWriteAndItsReadsSeeItsWrites) {
    store->setInt("TotalMoney", 800);
    store->setString("TrainUnlocked2", "false");
    int seenInside = 0;
    const auto result = store->transaction([&] {
        store->setInt("TotalMoney", store->getInt("TotalMoney") - 500);
        seenInside = store->getInt("TotalMoney");
        EXPECT_TRUE(store->inTransaction());
        store->setString("TrainUnlocked2", "true");
        store->setInt("SelectedTrain", 2);
    });
    EXPECT_TRUE(result.ok()) << result.error;
    EXPECT_FALSE(store->inTransaction());
    EXPECT_EQ(seenInside, 300);
    EXPECT_EQ(purchaseKeys(*store), (std::vector<std::optional<StoredValue>>{300, std::string("true"), 2}));
}

// Fails the same purchase at step 1, then 2, and so on, until the plan's number lies beyond the
// last step. Steps 1 to 3 are the writes and step 4 is the commit; in the fifth pass only 4 steps
// are counted, 4 < 5, and the loop ends. Adding a write to `buy` lengthens the loop by itself, but
// the expected count of failures below has to follow.
TEST_P(SettingsStoreContract, AFailureAtAnyStepLeavesEveryKeyAsItWas) {
    store->setInt("TotalMoney", 800);
    store->setString("TrainUnlocked2", "false");
    const auto before = purchaseKeys(*store);
    int failed = 0;
    for (int at = 1;; ++at) {
        SCOPED_TRACE("failing step " + std::to_string(at));
        testsupport::StoreFaultPlan plan(at);
        store->setFaults(&plan);
        const auto result = buy(*store);
        // Injection ends before the checks and before this pass's plan goes out of scope.
        store->setFaults(nullptr);
        EXPECT_FALSE(store->inTransaction());
        if (plan.steps() < at) {
            // Past the last step: nothing failed, and everything changed.
            EXPECT_TRUE(result.ok()) << result.error;
            // 300 is 800 - 500 taken once: the four failed passes before this one left no trace in
            // the balance.
            EXPECT_EQ(purchaseKeys(*store),
                      (std::vector<std::optional<StoredValue>>{300, std::string("true"), 2}));
            break;
        }
        ++failed;
        EXPECT_EQ(result.cause, engine::StoreFailure::DiskFull);
        EXPECT_EQ(purchaseKeys(*store), before);
    }
    EXPECT_EQ(failed, 4) << "three writes and a commit";
    // A failed transaction counts once, whichever step stopped it. The purchase that succeeded in
    // the last pass does not reset the count or the cause.
    EXPECT_EQ(store->failedCommits(), failed);
    EXPECT_EQ(store->unsavedCause(), engine::StoreFailure::DiskFull);
    log.clear();
}

TEST_P(SettingsStoreContract, AFailedTransactionNamesEveryKeyItMeantToWrite) {
    testsupport::StoreFaultPlan plan(2);
    store->setFaults(&plan);
    const auto result = buy(*store);
    // The plan fails the second write, yet `SelectedTrain`, set only after that, is named too: the
    // body runs on after a failure, and the keys of its later writes still reach the message, in
    // the order written.
    EXPECT_EQ(result.error, "cannot store \"TotalMoney\", \"TrainUnlocked2\", \"SelectedTrain\" in " +
                                placeOf(*store) + ": disk full (failed on purpose at step 2)");
    EXPECT_EQ(store->unsavedReason(), result.error);
    log.clear();
}

TEST_P(SettingsStoreContract, ANestedTransactionJoinsTheOuterOne) {
    store->setInt("coins", 100);
    // The numbering proves the joining. If the inner transaction committed on its own, that commit
    // would be step 3 and `inner` would be the one to fail.
    testsupport::StoreFaultPlan failAtCommit(3);  // write, write, commit
    store->setFaults(&failAtCommit);
    engine::StoreWrite inner;
    const auto outer = store->transaction([&] {
        store->setInt("SelectedLevel", 1);
        inner = store->transaction([&] { store->setInt("coins", store->getInt("coins") + 100); });
        EXPECT_EQ(store->getInt("coins"), 200);
    });
    // Success of an inner transaction is provisional: its 200 is undone together with the outer
    // writes when the outer commit fails, and `coins` is 100 again.
    EXPECT_TRUE(inner.ok()) << "the inner writes were in when it returned";
    EXPECT_FALSE(outer.ok());
    EXPECT_EQ(store->getInt("coins"), 100);
    EXPECT_FALSE(store->hasKey("SelectedLevel"));
    EXPECT_EQ(store->failedCommits(), 1);
    log.clear();
}

// The exception must reach the caller after the rollback. It is not a storage failure, so it is
// neither counted nor logged, and the last write shows that no transaction was left open.
TEST_P(SettingsStoreContract, AnExceptionInTheBodyRollsItBack) {
    store->setInt("coins", 100);
    EXPECT_THROW(store->transaction([&] {
        store->setInt("coins", 200);
        throw std::runtime_error("the body gave up");
    }),
                 std::runtime_error);
    EXPECT_FALSE(store->inTransaction());
    EXPECT_EQ(store->getInt("coins"), 100);
    EXPECT_EQ(store->failedCommits(), 0);
    EXPECT_TRUE(store->setInt("coins", 300).ok());
}

TEST_P(SettingsStoreContract, ABodyThatWritesNothingCannotFail) {
    // Set to fail the very first step, so the test passes only if the store takes no step at all,
    // not even a commit for the empty body. The missing `TotalMoney` reads as 0, which is below
    // 500, and the body returns early.
    testsupport::StoreFaultPlan everyStep(1);
    store->setFaults(&everyStep);
    const auto result = store->transaction([&] {
        if (store->getInt("TotalMoney") < 500) return;  // too poor: nothing bought
        store->setInt("TotalMoney", 0);
    });
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(everyStep.steps(), 0);
    EXPECT_EQ(store->unsavedCause(), engine::StoreFailure::None);
}

INSTANTIATE_TEST_SUITE_P(Backends, SettingsStoreContract, testing::ValuesIn(backends),
                         [](const testing::TestParamInfo<Backend>& backend) { return backend.param.name; });

TEST(MemorySettings, AStandInForAStoreOnDiskSaysWhyProgressIsNotSaved) {
    engine::MemorySettings standIn("cannot open settings store /x/settings.sqlite: disk full",
                                   engine::StoreFailure::DiskFull, {{"coins", 4321}});
    EXPECT_EQ(standIn.getInt("coins"), 4321);
    EXPECT_TRUE(standIn.setInt("coins", 100).ok());
    EXPECT_EQ(standIn.getInt("coins"), 100);
    EXPECT_EQ(standIn.unsavedReason(), "cannot open settings store /x/settings.sqlite: disk full");
    EXPECT_EQ(standIn.unsavedCause(), engine::StoreFailure::DiskFull);
}

}  // namespace
