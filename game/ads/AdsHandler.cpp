/*
 * Forwards a button press to the ad service it looked up once at creation; if none was found, the
 * press does nothing.
 */
#include "game/ads/AdsHandler.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "game/ads/MediationHandler.h"

namespace game {

void AdsHandler::awake() {
    mediationHandler = world().findObjectOfType<MediationHandler>();
}

void AdsHandler::showAD() {
    if (mediationHandler) mediationHandler->ShowInterstitial();
}

TRACKSIDE_COMPONENT(AdsHandler) {
    t.op("showAD", &AdsHandler::showAD);
}

}  // namespace game
