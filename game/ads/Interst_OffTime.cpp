#include "game/ads/Interst_OffTime.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdmobAdsManager.h"

namespace game {

void Interst_OffTime::onEnable() {
    startCoroutine(closeLater());
}

engine::Coroutine Interst_OffTime::closeLater() {
    // Real time: such panels come up while the game is paused.
    co_await engine::realSeconds(shownFor);
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance) ads->ShowInterstitial();
    gameObject().setActive(false);
}

TRACKSIDE_COMPONENT(Interst_OffTime) {}

}  // namespace game
