/*
 * Fixes the spelling of the stored keys, the defaults that the game's screens write, and the
 * helpers that add to a number and read ownership. The default writers are listed in one table
 * that two tests walk, first over an empty store and then over one where every key is taken.
 * RecordingSettings sits under them and logs writes and commits, so order and grouping can be
 * compared as well as the final values.
 */
#include "game/shell/StoredKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/settings/MemorySettings.h"
#include "support/StoreFaultPlan.h"
#include "support/StoreValue.h"

namespace {

using engine::StoredValue;
namespace keys = game::keys;

// A memory store that also remembers every write in order, and counts its commits.
class RecordingSettings : public engine::MemorySettings {
public:
    std::vector<std::pair<std::string, StoredValue>> writes;
    int commits = 0;

protected:
    // Logs before forwarding, so a write is on record even if the base store turns it down. Values
    // seeded by a test pass through here too, which is why such tests clear the list before the
    // call they examine.
    std::optional<engine::StoreProblem> put(std::string_view key, const StoredValue& value) override {
        writes.emplace_back(key, value);
        return MemorySettings::put(key, value);
    }
    std::optional<engine::StoreProblem> commit() override {
        ++commits;
        return MemorySettings::commit();
    }
};

// Saved progress is found again only by these exact strings, so a changed spelling would make an
// existing save read as missing. The number's place differs by kind: level 3 of pack 0 gives
// LP0_level-3stars, with the pack right after the prefix, while pack 1 itself gives
// LP_level_pack_1.
TEST(StoredKeys, CompositeKeysJoinStemAndPartWithoutSeparator) {
    const std::pair<std::string, std::string> spellings[] = {
        {keys::TrainUnlocked(1), "TrainUnlocked1"},
        {keys::CarUnlocked(12), "CarUnlocked12"},
        {keys::Mode(game::modes::Traffic), "ModeTraffic"},
        {keys::Mode(game::modes::Junction), "ModeJunction"},
        {keys::VideoC(game::modes::Traffic), "VideoCTraffic"},
        {keys::VideoC(game::modes::Junction), "VideoCJunction"},
        {keys::PuzzleLevel(keys::StandardPacks, 0, 1), "LP0_level-1"},
        {keys::PuzzleLevel(keys::RotationPacks, 12, 10), "RP12_level-10"},
        {keys::PuzzleLevelStars(keys::StandardPacks, 0, 3), "LP0_level-3stars"},
        {keys::PuzzlePack(keys::StandardPacks, 1), "LP_level_pack_1"},
        {keys::PuzzlePackCompleted(keys::StandardPacks, 2), "LP_level_pack_2completed"},
        {keys::PuzzlePackStars(keys::RotationPacks, 0), "RP_level_pack_0stars"},
    };
    for (const auto& [built, expected] : spellings) EXPECT_EQ(built, expected);
}

struct Write {
    std::string key;
    StoredValue value;
    bool always = false;  // written at every call, not only when missing
};

struct Defaults {
    const char* name;
    std::function<void(engine::SettingsStore&)> write;
    std::vector<Write> fresh;  // the writes on an empty store, in order
};

// The type of a value counts as well as its number: audio defaults are floats, unlock counts are
// ints, and ownership is the string "true". The puzzle rows come in pairs because the starting
// state differs: level 1 of pack 0 starts at 1, level 4 of pack 2 at 0, and both start with 0
// stars.
const Defaults defaults[] = {
    {"level selection",
     game::writeLevelSelectionDefaults,
     {{"LevelsUnlocked", 1},
      {"LevelsUnlocked1", 1},
      {"LevelsUnlocked2", 1},
      {"LevelsUnlocked3", 1},
      {"LevelsUnlockedJunction", 1}}},
    {"level button", game::writeLevelButtonDefaults, {{"LevelsUnlocked", 1}}},
    {"audio", game::writeAudioDefaults, {{"Music", 1.0f}, {"Sound", 1.0f}}},
    {"train selection",
     game::writeTrainSelectionDefaults,
     {{"SelectedTrain", 1}, {"TrainUnlocked1", std::string("true"), true}}},
    {"car selection",
     game::writeCarSelectionDefaults,
     {{"SelectedCar", 1}, {"CarUnlocked1", std::string("true"), true}}},
    {"puzzle controller", game::writePuzzleControllerDefaults, {{"Hints", 10}, {"SoundSettings", 1}}},
    {"first puzzle level",
     [](auto& s) { game::writePuzzleLevelDefaults(s, "LP", 0, 1); },
     {{"LP0_level-1", 1}, {"LP0_level-1stars", 0}}},
    {"later puzzle level",
     [](auto& s) { game::writePuzzleLevelDefaults(s, "RP", 2, 4); },
     {{"RP2_level-4", 0}, {"RP2_level-4stars", 0}}},
    {"first puzzle pack",
     [](auto& s) { game::writePuzzlePackDefaults(s, "LP", 1); },
     {{"LP_level_pack_1", 1}, {"LP_level_pack_1completed", 0}, {"LP_level_pack_1stars", 0}}},
    {"later puzzle pack",
     [](auto& s) { game::writePuzzlePackDefaults(s, "RP", 3); },
     {{"RP_level_pack_3", 0}, {"RP_level_pack_3completed", 0}, {"RP_level_pack_3stars", 0}}},
};

// A writer groups its writes into one commit however many keys it fills; the level selection saves
// five keys at once. Saving them one by one would show up as five commits.
TEST(StoredDefaults, AFreshStoreGetsEveryDefaultInOrderInOneCommit) {
    for (const Defaults& d : defaults) {
        SCOPED_TRACE(d.name);
        RecordingSettings store;
        d.write(store);
        std::vector<std::pair<std::string, StoredValue>> expected;
        for (const Write& w : d.fresh) expected.emplace_back(w.key, w.value);
        EXPECT_EQ(store.writes, expected);
        EXPECT_EQ(store.commits, 1);
    }
}

// Each key is seeded with a string, the wrong type for the numeric ones, to show that the presence
// of a key decides and not its type or value. Entries marked always are the exception:
// SelectedTrain stays "kept", while TrainUnlocked1 is set to "true" again.
TEST(StoredDefaults, StoredValuesOfAnyTypeAreNeverOverwritten) {
    for (const Defaults& d : defaults) {
        SCOPED_TRACE(d.name);
        RecordingSettings store;
        for (const Write& w : d.fresh) store.setString(w.key, "kept");
        store.writes.clear();
        d.write(store);
        std::vector<std::pair<std::string, StoredValue>> expected;
        for (const Write& w : d.fresh) {
            if (w.always)
                expected.emplace_back(w.key, w.value);
            else
                EXPECT_EQ(store.getString(w.key), "kept") << w.key;
        }
        EXPECT_EQ(store.writes, expected);
    }
}

TEST(StoredDefaults, OpeningTheLevelSelectionLeavesAllFiveUnlockCountsAtOneAndKeepsProgress) {
    engine::MemorySettings store;
    store.setInt(keys::LevelsUnlocked3, 4);
    game::writeLevelSelectionDefaults(store);
    EXPECT_EQ(store.getInt(keys::LevelsUnlocked), 1);
    EXPECT_EQ(store.getInt(keys::LevelsUnlocked1), 1);
    EXPECT_EQ(store.getInt(keys::LevelsUnlocked2), 1);
    EXPECT_EQ(store.getInt(keys::LevelsUnlocked3), 4);
    EXPECT_EQ(store.getInt(keys::LevelsUnlockedJunction), 1);
}

// The unlock key speaks for its whole group. Once it exists, even holding 0 as the pack does here,
// the missing stars and completed keys are not filled in either.
TEST(StoredDefaults, APuzzleGridWritesNothingOnceTheUnlockKeyExists) {
    RecordingSettings store;
    store.setInt("LP0_level-2", 1);
    store.setInt("LP_level_pack_2", 0);
    store.writes.clear();
    game::writePuzzleLevelDefaults(store, "LP", 0, 2);
    game::writePuzzlePackDefaults(store, "LP", 2);
    EXPECT_TRUE(store.writes.empty());
    EXPECT_FALSE(store.hasKey("LP0_level-2stars"));
}

struct Addition {
    std::optional<StoredValue> before;
    int delta;
    int after;
};

TEST(StoredKeys, AddIntReadsModifiesAndWritesBack) {
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    // A missing key counts as 0, and so does a stored value that is not an int: 0.5f plus 3 gives
    // 3, and "9" plus 1 gives 1. Sums stop at the limits instead of wrapping, so max - 1 plus 5 is
    // max.
    const Addition additions[] = {
        {std::nullopt, 100, 100}, {5, -7, -2},  {max - 1, 5, max},
        {min + 1, -5, min},       {0.5f, 3, 3}, {std::string("9"), 1, 1},
    };
    for (const Addition& a : additions) {
        SCOPED_TRACE(testing::PrintToString(a.before) + " + " + std::to_string(a.delta));
        engine::MemorySettings store;
        if (a.before) testsupport::storeValue(store, "coins", *a.before);
        EXPECT_EQ(game::addInt(store, "coins", a.delta), a.after);
        // Compares the typed value, so a float or string that was there before must have been
        // replaced by an int.
        EXPECT_EQ(store.get("coins"), StoredValue(a.after));
    }
}

// The return value and the store disagree after a failed save: 100 plus 50 is reported as 150
// while the key is back at 100. A caller that must know whether the sum was kept has to ask the
// store for the unsaved cause.
TEST(StoredKeys, AddIntThatCannotBeStoredLeavesTheKeyAndStillSaysTheSum) {
    engine::MemorySettings store;
    store.setInt("coins", 100);
    testsupport::StoreFaultPlan full(2);  // the write goes in; its commit fails
    store.setFaults(&full);
    EXPECT_EQ(game::addInt(store, "coins", 50), 150);
    EXPECT_EQ(store.getInt("coins"), 100);
    EXPECT_EQ(store.unsavedCause(), engine::StoreFailure::DiskFull);
}

TEST(StoredKeys, OnlyTheExactStringTrueCountsAsOwned) {
    engine::MemorySettings store;
    store.setString("TrainUnlocked1", "true");
    store.setString("TrainUnlocked2", "True");
    store.setString("TrainUnlocked3", "true ");
    store.setString("TrainUnlocked4", "1");
    store.setString("TrainUnlocked5", "");
    store.setInt("TrainUnlocked6", 1);
    EXPECT_TRUE(game::isOwned(store, keys::TrainUnlocked(1)));
    // Number 7 was never stored, so the loop ends on a missing key, which counts as not owned.
    for (int n = 2; n <= 7; ++n) EXPECT_FALSE(game::isOwned(store, keys::TrainUnlocked(n))) << n;
}

}  // namespace
