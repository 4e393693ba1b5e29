/*
 * Builds the names under which progress is stored, writes the starting values and gives access to
 * the store. The default writers fill in missing keys inside a transaction, so running them again
 * does not reset progress. The puzzle keys are built on one another, so a change to a level or
 * pack key also changes the keys derived from it. storeOf() finds the store for a component,
 * addInt() changes a number in it, and isOwned() reads the mark that the train and car writers
 * set.
 */
#include "game/shell/StoredKeys.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/settings/MemorySettings.h"

namespace game {

namespace keys {

namespace {
std::string joined(std::string_view stem, std::string_view tail) {
    std::string key(stem);
    key += tail;
    return key;
}
std::string numbered(std::string_view stem, int n) {
    return joined(stem, std::to_string(n));
}
}  // namespace

std::string TrainUnlocked(int n) {
    return numbered("TrainUnlocked", n);
}
std::string CarUnlocked(int n) {
    return numbered("CarUnlocked", n);
}
std::string Mode(std::string_view mode) {
    return joined("Mode", mode);
}
std::string VideoC(std::string_view mode) {
    return joined("VideoC", mode);
}

// The pack number follows the mode directly: mode "Easy", pack 2, level 7 gives "Easy2_level-7".
// These spellings are the saved format, so changing one cuts existing saves off from their values.
std::string PuzzleLevel(std::string_view levelMode, int pack, int n) {
    return numbered(numbered(levelMode, pack) + "_level-", n);
}
// The suffix has no separator: the level above gives "Easy2_level-7stars".
std::string PuzzleLevelStars(std::string_view levelMode, int pack, int n) {
    return PuzzleLevel(levelMode, pack, n) + "stars";
}
// Here the number comes last: "Easy" and pack 2 give "Easy_level_pack_2", which the two functions
// below extend with "completed" or "stars".
std::string PuzzlePack(std::string_view levelMode, int pack) {
    return numbered(joined(levelMode, "_level_pack_"), pack);
}
std::string PuzzlePackCompleted(std::string_view levelMode, int pack) {
    return PuzzlePack(levelMode, pack) + "completed";
}
std::string PuzzlePackStars(std::string_view levelMode, int pack) {
    return PuzzlePack(levelMode, pack) + "stars";
}

}  // namespace keys

namespace {
// Asks whether the key exists, not whether its value is 0, so a stored 0 is kept.
void defaultInt(engine::SettingsStore& store, std::string_view key, int value) {
    if (!store.hasKey(key)) store.setInt(key, value);
}
void defaultFloat(engine::SettingsStore& store, std::string_view key, float value) {
    if (!store.hasKey(key)) store.setFloat(key, value);
}
}  // namespace

void writeLevelSelectionDefaults(engine::SettingsStore& store) {
    store.transaction([&] {
        for (std::string_view key : {keys::LevelsUnlocked, keys::LevelsUnlocked1, keys::LevelsUnlocked2,
                                     keys::LevelsUnlocked3, keys::LevelsUnlockedJunction})
            defaultInt(store, key, 1);
    });
}

void writeLevelButtonDefaults(engine::SettingsStore& store) {
    store.transaction([&] { defaultInt(store, keys::LevelsUnlocked, 1); });
}

void writeAudioDefaults(engine::SettingsStore& store) {
    store.transaction([&] {
        defaultFloat(store, keys::Music, 1.0f);
        defaultFloat(store, keys::Sound, 1.0f);
    });
}

void writeTrainSelectionDefaults(engine::SettingsStore& store) {
    store.transaction([&] {
        defaultInt(store, keys::SelectedTrain, 1);
        // Written on each call, not only when missing: train 1 is owned whatever the store held
        // before.
        store.setString(keys::TrainUnlocked(1), "true");
    });
}

void writeCarSelectionDefaults(engine::SettingsStore& store) {
    store.transaction([&] {
        defaultInt(store, keys::SelectedCar, 1);
        // As with trains, the first car is marked owned on each call, while the selected car is
        // only filled in when missing.
        store.setString(keys::CarUnlocked(1), "true");
    });
}

void writePuzzleControllerDefaults(engine::SettingsStore& store) {
    store.transaction([&] {
        defaultInt(store, keys::Hints, 10);
        defaultInt(store, keys::SoundSettings, 1);
    });
}

void writePuzzleLevelDefaults(engine::SettingsStore& store, std::string_view levelMode, int pack, int n) {
    const std::string level = keys::PuzzleLevel(levelMode, pack, n);
    store.transaction([&] {
        // The level's own key stands for both values: once it exists, neither it nor the stars are
        // touched.
        if (store.hasKey(level)) return;
        // Level 1 of each pack starts at 1 and the others at 0.
        store.setInt(level, n == 1 ? 1 : 0);
        store.setInt(keys::PuzzleLevelStars(levelMode, pack, n), 0);
    });
}

void writePuzzlePackDefaults(engine::SettingsStore& store, std::string_view levelMode, int pack) {
    const std::string packKey = keys::PuzzlePack(levelMode, pack);
    store.transaction([&] {
        // The pack key guards all three values, so they must be written together; a later call
        // does not fill in a single missing one.
        if (store.hasKey(packKey)) return;
        store.setInt(packKey, pack == 1 ? 1 : 0);
        store.setInt(keys::PuzzlePackCompleted(levelMode, pack), 0);
        store.setInt(keys::PuzzlePackStars(levelMode, pack), 0);
    });
}

// Gives the world's store, or creates one in memory when there is none. The world owns the
// replacement and offers it as its service, so the error is logged once and later callers share
// the same values instead of each getting an empty store.
engine::SettingsStore& storeOf(const engine::Component& component) {
    engine::World& world = component.world();
    if (auto* store = world.service<engine::SettingsStore>()) return *store;
    const std::string missing =
        component.describe() + ": no settings store; progress of this run will not be kept";
    world.log().error(missing);
    return world.own<engine::SettingsStore>(
        std::make_unique<engine::MemorySettings>(missing, engine::StoreFailure::DiskError));
}

int addInt(engine::SettingsStore& store, std::string_view key, int delta) {
    int value = 0;
    store.transaction([&] {
        // Saturates instead of overflowing: a balance pinned at the limit beats one that turns negative.
        const std::int64_t sum = std::int64_t{store.getInt(key)} + delta;
        // The sum is made in 64 bits, where two ints cannot overflow, and then clamped: 2147483000
        // plus 1000 is 2147484000, which is stored as 2147483647. The lower limit works the same
        // way, but a balance may go below zero, so a caller that spends must check the funds
        // first.
        value = static_cast<int>(
            std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        store.setInt(key, value);
    });
    // The value as clamped, which can differ from the old value plus delta.
    return value;
}

// Ownership is the exact text "true"; "True" or "1" does not count, so code that unlocks something
// must write that spelling.
bool isOwned(const engine::SettingsStore& store, std::string_view key) {
    return store.getString(key) == "true";
}

}  // namespace game
