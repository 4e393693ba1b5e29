#include "game/economy/CoinGrants.h"

#include "engine/settings/SettingsStore.h"
#include "game/shell/StoredKeys.h"

namespace game {

// Each grant is one transaction; what it returns is read back after it, so a grant the store
// could not keep reports the wallet as it stayed.

int grantCoins(engine::SettingsStore& store, int amount) {
    store.transaction([&] { addInt(store, keys::Coins, amount); });
    return store.getInt(keys::Coins);
}

int grantDoubleCoins(engine::SettingsStore& store, int emptyBecomes) {
    store.transaction([&] {
        const int coins = store.getInt(keys::Coins);
        // Doubling saturates as every coin sum does: a wallet must never turn negative.
        addInt(store, keys::Coins, coins == 0 ? emptyBecomes : coins);
    });
    return store.getInt(keys::Coins);
}

int grantModeVideo(engine::SettingsStore& store, std::string_view mode, int videoCount) {
    store.transaction([&] {
        if (addInt(store, keys::VideoC(mode), 1) >= videoCount) store.setInt(keys::Mode(mode), 1);
    });
    return store.getInt(keys::VideoC(mode));
}

}  // namespace game
