#pragma once
// What finishing a puzzle level stores: its best stars, the pack's star total, and the next level
// unlocked (or, after the pack's last level, the pack completed and the next pack unlocked).
// All of it is one player action, one transaction: it is kept whole or not at all.

#include <string_view>

#include "engine/settings/SettingsStore.h"

namespace game {

engine::StoreWrite recordFinishedLevel(engine::SettingsStore& store, std::string_view levelMode, int pack,
                                       int level, int stars, int maxLevels, int maxPacks);

}  // namespace game
