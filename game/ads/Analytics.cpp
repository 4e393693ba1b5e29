/*
 * Sends an event name to the analytics SDK, or returns silently as soon as the service, its ready
 * flag, the platform or the network is lacking.
 */
#include "game/ads/Analytics.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/ads/AdmobAdsManager.h"

namespace game {

void sendAnalyticsEvent(engine::World& world, std::string_view name) {
    const AdmobAdsManager* ads = AdmobAdsManager::Instance;
    auto* platform = world.service<engine::Platform>();
    if (!ads || !ads->Check_Firebase || !platform) return;
    if (platform->reachability() == engine::NetworkReachability::NotReachable) return;
    platform->analytics().logEvent(name);
}

}  // namespace game
