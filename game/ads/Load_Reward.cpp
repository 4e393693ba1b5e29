/*
 * Hides This_P and then shows Next_P on being enabled; a panel named in both fields therefore ends
 * up shown.
 */
#include "game/ads/Load_Reward.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

void Load_Reward::onEnable() {
    engine::setActive(This_P, false);
    engine::setActive(Next_P, true);
}

TRACKSIDE_COMPONENT(Load_Reward) {
    t.field("This_P", &Load_Reward::This_P);
    t.field("Next_P", &Load_Reward::Next_P);
}

}  // namespace game
