#include "game/economy/UnlockCounts.h"

#include <algorithm>

namespace game {

int storedUnlockCount(const engine::SettingsStore& store, std::string_view key, int most) {
    return std::clamp(store.getInt(key), 1, most);
}

std::optional<int> advanceModeLevel(engine::SettingsStore& store, std::string_view countKey, int current) {
    std::optional<int> next;
    store.transaction([&] {
        const int stored = store.getInt(countKey);
        if (current > stored || current >= ModeLastLevel || current < 0) return;
        next = current + 1;
        if (current >= stored - 1) store.setInt(countKey, std::max(stored, *next));
    });
    return next;
}

}  // namespace game
