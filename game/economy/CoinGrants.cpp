#include "game/economy/CoinGrants.h"

#include "engine/settings/SettingsStore.h"
#include "game/shell/StoredKeys.h"

namespace game {

int grantCoins(engine::SettingsStore& store, int amount) {
    return addInt(store, keys::Coins, amount);
}

int grantDoubleCoins(engine::SettingsStore& store, int emptyBecomes) {
    const int coins = store.getInt(keys::Coins);
    // Doubling saturates as every coin sum does: a wallet must never turn negative.
    return addInt(store, keys::Coins, coins == 0 ? emptyBecomes : coins);
}

int grantModeVideo(engine::SettingsStore& store, std::string_view mode, int videoCount) {
    const int watched = addInt(store, keys::VideoC(mode), 1);
    if (watched >= videoCount) store.setInt(keys::Mode(mode), 1);
    return watched;
}

}  // namespace game
