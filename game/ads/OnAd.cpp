/*
 * Shows AdObject each time it is enabled itself, and does not hide it again when disabled.
 */
#include "game/ads/OnAd.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

void OnAd::onEnable() {
    engine::setActive(AdObject, true);
}

TRACKSIDE_COMPONENT(OnAd) {
    t.field("AdObject", &OnAd::AdObject);
}

}  // namespace game
