#include "game/ads/Analytics.h"

#include "engine/core/World.h"

namespace game {

void sendAnalyticsEvent(engine::World& world, const std::string& name) { world.log().info("Analytics: " + name); }

}  // namespace game
