#pragma once
// Constants of the puzzle mode: the stored hint and sound keys and their defaults.

#include <string_view>

namespace game::Identifiers {

// Hints a rewarded video would give; nothing in the puzzle pays it out yet.
inline constexpr int HINT_REWARD = 2;
inline constexpr std::string_view PLAYER_PREF_HINTS = "Hints";
inline constexpr int PLAYER_PREF_DEFAULT_HINTS_COUNT = 10;
inline constexpr std::string_view PLAYER_PREFS_SOUND = "SoundSettings";
// The privacy page is the one named in content/config/app.json (engine::AppConfig::PrivacyPolicy).

}  // namespace game::Identifiers
