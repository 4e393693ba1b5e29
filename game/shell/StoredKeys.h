#pragma once
// Every key the game keeps in the settings store, spelled once. Each constant is its key in
// PascalCase; composite keys are built by the functions below. Also the defaults that screens
// write lazily when they start, and the two small read helpers the game shares.

#include <string>
#include <string_view>

#include "engine/settings/SettingsStore.h"
#include "game/ads/AdKeys.h"

namespace engine {
class Component;
}

namespace game {

namespace keys {

// Coins and ownership.
inline constexpr std::string_view Coins = "coins";
inline constexpr std::string_view TotalMoney = "TotalMoney";
inline constexpr std::string_view SelectedTrain = "SelectedTrain";
inline constexpr std::string_view SelectedCar = "SelectedCar";

// Levels and modes. The unlock counts are counts: 1 means only level 0 is playable.
inline constexpr std::string_view SelectedLevel = "SelectedLevel";
inline constexpr std::string_view LevelsUnlocked = "LevelsUnlocked";
inline constexpr std::string_view LevelsUnlocked3 = "LevelsUnlocked3";
inline constexpr std::string_view LevelsUnlockedJunction = "LevelsUnlockedJunction";
inline constexpr std::string_view LevelsUnlocked1 = "LevelsUnlocked1";
inline constexpr std::string_view LevelsUnlocked2 = "LevelsUnlocked2";
inline constexpr std::string_view SelectedLevel1 = "SelectedLevel1";
inline constexpr std::string_view SelectedLevel2 = "SelectedLevel2";
inline constexpr std::string_view Skybox = "Skybox";
inline constexpr std::string_view CheckInSec = "CheckInSec";
inline constexpr std::string_view CheckInThird = "CheckInThird";
inline constexpr std::string_view ModeSelection = "modeselection";

// Settings, start-up and profile.
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view PP = "PP";
inline constexpr std::string_view AvatarName = "AvatarName";
inline constexpr std::string_view AvatarSelected = "AvatarSelected";
inline constexpr std::string_view FirstTime = "FirstTime";
// "GDPRConsentAd", "Showing2XRewarded" and "privacyAccepted" are the ad service's (AdKeys.h).

// Puzzle mode. Level is the board entered straight from the main menu.
inline constexpr std::string_view Level = "level";
inline constexpr std::string_view Hints = "Hints";
inline constexpr std::string_view SoundSettings = "SoundSettings";

// Puzzle level-mode stems, the M of the puzzle keys.
inline constexpr std::string_view StandardPacks = "LP";
inline constexpr std::string_view RotationPacks = "RP";

// "TrainUnlocked" + n and "CarUnlocked" + n (n from 1): the string "true" when owned.
std::string TrainUnlocked(int n);
std::string CarUnlocked(int n);

// "Mode" + mode (1 when the mode is open) and "VideoC" + mode (videos watched toward it).
std::string Mode(std::string_view mode);
std::string VideoC(std::string_view mode);

// M + pack + "_level-" + n: level n (from 1) of the pack unlocked; and its best stars.
std::string PuzzleLevel(std::string_view levelMode, int pack, int n);
std::string PuzzleLevelStars(std::string_view levelMode, int pack, int n);
// M + "_level_pack_" + pack: the pack unlocked; and its completed flag and star total.
std::string PuzzlePack(std::string_view levelMode, int pack);
std::string PuzzlePackCompleted(std::string_view levelMode, int pack);
std::string PuzzlePackStars(std::string_view levelMode, int pack);

}  // namespace keys

// The mode names stored in "Skybox" and appended to "Mode" and "VideoC".
namespace modes {
inline constexpr std::string_view Day = "Day";
inline constexpr std::string_view Traffic = "Traffic";
inline constexpr std::string_view Junction = "Junction";
}  // namespace modes

// Lazy defaults: each writes only keys that are missing, in the order listed, except the
// shops' first item, which is marked owned at every opening. Each set is one transaction.
void writeLevelSelectionDefaults(engine::SettingsStore& store);    // the five unlock counts = 1
void writeLevelButtonDefaults(engine::SettingsStore& store);       // "LevelsUnlocked" = 1
void writeAudioDefaults(engine::SettingsStore& store);             // "Music", then "Sound" = 1.0
void writeTrainSelectionDefaults(engine::SettingsStore& store);    // "SelectedTrain" = 1; "TrainUnlocked1"
void writeCarSelectionDefaults(engine::SettingsStore& store);      // "SelectedCar" = 1; "CarUnlocked1"
void writePuzzleControllerDefaults(engine::SettingsStore& store);  // "Hints" = 10, "SoundSettings" = 1
// First entry into a grid: level n unlocked only when it is level 1, with no stars; pack
// unlocked only when it is pack 1, neither completed nor starred.
void writePuzzleLevelDefaults(engine::SettingsStore& store, std::string_view levelMode, int pack, int n);
void writePuzzlePackDefaults(engine::SettingsStore& store, std::string_view levelMode, int pack);

// The world's store. Screens cannot work without one: when none is installed this logs an error
// and installs a memory store for the rest of the run, so the screen still works and the notice
// says progress is not being saved.
engine::SettingsStore& storeOf(const engine::Component& component);

// Read-modify-write of an integer key, as one transaction (or within the caller's); returns the
// new value, also when it could not be stored.
int addInt(engine::SettingsStore& store, std::string_view key, int delta);
// Ownership flags are owned only when they hold exactly "true".
bool isOwned(const engine::SettingsStore& store, std::string_view key);

}  // namespace game
