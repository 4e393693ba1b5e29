#pragma once
// What the reward panels and videos grant: each grant one function and one store transaction,
// all of its keys kept or none.

#include <string_view>

namespace engine {
class SettingsStore;
}

namespace game {

// "coins" + amount; the wallet after it.
int grantCoins(engine::SettingsStore& store, int amount);
// "coins" doubled; an empty wallet becomes `emptyBecomes` (100 for the doubling button, 0 for the
// doubling placement). The wallet after it.
int grantDoubleCoins(engine::SettingsStore& store, int emptyBecomes);
// One more rewarded video towards opening a mode: "VideoC" + mode + 1, and "Mode" + mode = 1 once
// `videoCount` are watched. The videos watched now.
int grantModeVideo(engine::SettingsStore& store, std::string_view mode, int videoCount);

}  // namespace game
