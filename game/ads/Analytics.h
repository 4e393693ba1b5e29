#pragma once
// Named analytics events. The ready-and-online guard arrives with the ad service.

#include <string>

namespace engine {
class World;
}

namespace game {

// Records the event by name; the log line is "Analytics: " + name.
void sendAnalyticsEvent(engine::World& world, const std::string& name);

}  // namespace game
