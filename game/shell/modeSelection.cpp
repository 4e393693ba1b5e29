/*
 * Enables the Animation on its own object at start and disables it again through the closeAnimator
 * operation. An object without an Animation is left alone, but the analytics event is still sent.
 */
#include "game/shell/modeSelection.h"

#include "engine/anim/Animation.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/ads/Analytics.h"

namespace game {

void modeSelection::start() {
    if (auto* animation = gameObject().getComponent<engine::Animation>()) animation->setEnabled(true);
    sendAnalyticsEvent(world(), "MS_open");
}

void modeSelection::closeAnimator() {
    if (auto* animation = gameObject().getComponent<engine::Animation>()) animation->setEnabled(false);
}

TRACKSIDE_COMPONENT(modeSelection) {
    t.op("closeAnimator", &modeSelection::closeAnimator);
}

}  // namespace game
