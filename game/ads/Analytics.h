#pragma once
// The one call that sends an analytics event:
//
//     sendAnalyticsEvent(world(), "JuntioncMode_" + std::to_string(level) + "_Completed");
//
// It applies the analytics guard: the event goes to the analytics SDK only while the ad service
// exists and says analytics is ready (`AdmobAdsManager::Check_Firebase`, raised by the analytics
// start-up) and the device reports internet reachability at that moment; otherwise it is
// dropped, never queued. The SDK logs "Analytics: " + name and appends the event to
// analytics.jsonl in the data folder. Call it on the main thread.

#include <string_view>

namespace engine {
class World;
}

namespace game {

void sendAnalyticsEvent(engine::World& world, std::string_view name);

}  // namespace game
