#include "game/economy/my_WA.h"

#include "engine/core/ComponentType.h"
#include "game/economy/CoinGrants.h"
#include "game/shell/StoredKeys.h"

namespace game {

void my_WA::Watch_Now() {
    grantCoins(storeOf(*this), coins);
}

TRACKSIDE_COMPONENT(my_WA) {
    t.op("Watch_Now", &my_WA::Watch_Now);
}

}  // namespace game
