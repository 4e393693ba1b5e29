#pragma once
// Analytics as the start-up leaves it, for tests of the screens that send events: an ad service
// whose analytics flag is up (not running: it asks for no consent and loads no video) over the
// platform's analytics SDK, so an event sent under the guard logs "Analytics: " + name.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/ads/AdmobAdsManager.h"

namespace testsupport {

inline game::AdmobAdsManager& readyAnalytics(engine::World& world) {
    engine::GameObject& holder = world.create("AdService");
    holder.setActive(false);
    world.keepAcrossLoads(holder);
    auto& ads = holder.addComponent<game::AdmobAdsManager>();
    ads.Check_Firebase = true;
    game::AdmobAdsManager::Instance = &ads;
    engine::Platform::install(world);
    return ads;
}

}  // namespace testsupport
