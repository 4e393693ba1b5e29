#pragma once
// The level-unlock counts of the three level modes: how many levels each can offer, how a stored
// count is read back, and how Next advances the traffic and junction counts. A count c offers
// levels 0 to c - 1.

#include <optional>
#include <string_view>

#include "engine/settings/SettingsStore.h"

namespace game {

// The career offers at most 9 levels from the selection; traffic and junction levels 0 to 15
// exist, and the panel offers up to 15 of them (the last is reached through Next).
inline constexpr int CareerMaxUnlocked = 9;
inline constexpr int ModeMaxUnlocked = 15;
inline constexpr int ModeLastLevel = 15;

// The stored count, held to 1..most: a damaged count neither hides level 0 nor opens more levels
// than the mode can offer.
int storedUnlockCount(const engine::SettingsStore& store, std::string_view key, int most);

// Next on a finished traffic or junction level `current` (from 0): the level to play next, or
// nothing when the player goes back to the main menu (past the last level, or past the levels
// offered). Finishing the last level offered, or the one after it, offers the next one; the stored
// count never falls, so replaying an earlier level leaves it where the player had reached. The
// count is read and written back in one transaction (or within the caller's, with the rest of a Next).
std::optional<int> advanceModeLevel(engine::SettingsStore& store, std::string_view countKey, int current);

}  // namespace game
