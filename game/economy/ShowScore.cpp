/*
 * Polls the stored coins from a coroutine started in onEnable.
 */
#include "game/economy/ShowScore.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/ui/Text.h"
#include "game/shell/StoredKeys.h"

namespace game {

void ShowScore::onEnable() {
    startCoroutine(keepShowing());
}

engine::Coroutine ShowScore::keepShowing() {
    for (;;) {
        // Read afresh on each pass, so coins paid elsewhere appear at the next one without a
        // notification.
        if (scoreTxt) scoreTxt->text = std::to_string(storeOf(*this).getInt(keys::Coins));
        co_await engine::realSeconds(1);
    }
}

TRACKSIDE_COMPONENT(ShowScore) {
    t.field("scoreTxt", &ShowScore::scoreTxt);
}

}  // namespace game
