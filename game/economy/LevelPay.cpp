/*
 * Adds the fixed win pay to the stored "TotalMoney" balance.
 */
#include "game/economy/LevelPay.h"

#include "game/shell/StoredKeys.h"

namespace game {

int payWonLevel(engine::SettingsStore& store) {
    return addInt(store, keys::TotalMoney, wonLevelPay);
}

}  // namespace game
