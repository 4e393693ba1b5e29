// The store's contract, held by every backend: zero values for missing keys, separate types,
// case-sensitive keys, and a write that replaces both value and type.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "engine/settings/MemorySettings.h"
#include "engine/settings/SqliteSettings.h"
#include "support/ScratchDirectory.h"
#include "support/StoreValue.h"

namespace {

using engine::SettingsStore;
using engine::StoredValue;

struct Backend {
    const char* name;
    // Backends without a file ignore the folder, and a failed open may return null, which SetUp
    // turns into a test failure.
    std::function<std::unique_ptr<SettingsStore>(const std::filesystem::path& folder, engine::Log& log)> open;
};

const Backend backends[] = {
    {"Memory",
     [](const std::filesystem::path&, engine::Log&) { return std::make_unique<engine::MemorySettings>(); }},
    {"Sqlite",
     [](const std::filesystem::path& folder, engine::Log& log) -> std::unique_ptr<SettingsStore> {
         // Drops the error text of the open result; the null check in SetUp is what notices a
         // failure.
         return engine::SqliteSettings::open(folder, log).store;
     }},
};

// Each test runs once per entry in backends, on a fresh folder, log and store. A new backend joins
// the contract by being added to that table.
class SettingsStoreContract : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        store = GetParam().open(folder.path(), log);
        // Fatal on purpose: when SetUp fails this way, the test body, which uses the pointer
        // unchecked, does not run.
        ASSERT_NE(store, nullptr);
    }
    // Adds a rule to every test here: ordinary use must not log, so one unexpected line fails the
    // test even if its own checks pass.
    void TearDown() override { EXPECT_EQ(log.texts(), std::vector<std::string>{}); }

    // The store is declared last and so destroyed first, while the folder and log it was opened
    // with still exist.
    testsupport::ScratchDirectory folder;
    engine::Log log;
    std::unique_ptr<SettingsStore> store;
};

TEST_P(SettingsStoreContract, MissingKeysReadAsZeroValues) {
    EXPECT_FALSE(store->hasKey("coins"));
    EXPECT_EQ(store->getInt("coins"), 0);
    EXPECT_EQ(store->getFloat("coins"), 0.0f);
    EXPECT_EQ(store->getString("coins"), "");
    // Unlike the typed getters, get tells a missing key from one that holds a zero value.
    EXPECT_EQ(store->get("coins"), std::nullopt);
}

// Nothing is converted on reading: the int 7 does not read as 7.0f or "7", and a getter of the
// wrong type gives the same zero value as a missing key.
TEST_P(SettingsStoreContract, EachTypeReadsOnlyAsItself) {
    store->setInt("i", 7);
    store->setFloat("f", 0.25f);
    store->setString("s", "true");

    EXPECT_EQ(store->getInt("i"), 7);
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

// A key holds one value of one type. After 3 is replaced by 0.5f, getInt gives 0 and not the old
// 3, so no value may linger under its former type.
TEST_P(SettingsStoreContract, WritingAnotherTypeReplacesValueAndType) {
    store->setInt("Music", 3);
    store->setFloat("Music", 0.5f);
    EXPECT_EQ(store->get("Music"), StoredValue(0.5f));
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

// Picks values that break careless storage: the ends of the int range, a float too small for
// normal form, text that looks like a number, a key that looks like SQL, and an empty key, which
// is as good as any other. The string with an inner zero byte needs its length 3 spelled out, or
// it would end at "a".
TEST_P(SettingsStoreContract, ValuesComeBackExactly) {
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
    // Everything is written before anything is read, so a key that overwrote another one would
    // show.
    for (const auto& [key, value] : values) testsupport::storeValue(*store, key, value);
    for (const auto& [key, value] : values) EXPECT_EQ(store->get(key), value) << "key \"" << key << "\"";
}

TEST_P(SettingsStoreContract, AStoreThatWritesIsSaving) {
    EXPECT_TRUE(store->setInt("coins", 100).ok());
    EXPECT_TRUE(store->setString("Skybox", "Day").ok());
    EXPECT_EQ(store->unsavedReason(), "");
    EXPECT_EQ(store->failedWrites(), 0);
}

// Uses the backend's name in the test name, so a failure says which store broke the contract.
INSTANTIATE_TEST_SUITE_P(Backends, SettingsStoreContract, testing::ValuesIn(backends),
                         [](const testing::TestParamInfo<Backend>& backend) { return backend.param.name; });

// A memory store given a reason still accepts writes and reads them back. A successful setInt
// therefore does not mean the value will outlast the process; unsavedReason is what tells.
TEST(MemorySettings, AStandInForAStoreOnDiskSaysWhyProgressIsNotSaved) {
    engine::MemorySettings standIn("cannot open settings store /x/settings.sqlite: disk I/O error");
    EXPECT_TRUE(standIn.setInt("coins", 100).ok());
    EXPECT_EQ(standIn.getInt("coins"), 100);
    EXPECT_EQ(standIn.unsavedReason(), "cannot open settings store /x/settings.sqlite: disk I/O error");
}

}  // namespace
