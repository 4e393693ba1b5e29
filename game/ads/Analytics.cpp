/*
 * Records named events in the world's log and, if a path was given, as JSON lines in a file. Game
 * code goes through sendAnalyticsEvent, which looks up the installed service, checks its guard and
 * then calls LogEvent.
 */
#include "game/ads/Analytics.h"

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace game {

Analytics& Analytics::install(engine::World& world, std::filesystem::path file) {
    // A later call gets the first instance back, and its file argument is ignored.
    if (auto* installed = world.service<Analytics>()) return *installed;
    return world.own(std::make_unique<Analytics>(world, std::move(file)));
}

Analytics::Analytics(engine::World& world, std::filesystem::path file)
    : world_(world), file_(std::move(file)) {}

void Analytics::LogEvent(std::string_view name) {
    ++sent_;
    world_.log().info("Analytics: " + std::string(name));
    if (file_.empty()) return;
    std::ofstream out(file_, std::ios::app);
    out << nlohmann::json{{"event", name}, {"time", world_.time().realtimeSinceStartup}}.dump() << '\n';
    if (!out) {
        world_.log().error("analytics: cannot append to " + file_.string() +
                           "; events are logged only from now on");
        // With the path empty, later events return before the file is opened, so the error is
        // logged once, not per event.
        file_.clear();
    }
}

void sendAnalyticsEvent(engine::World& world, const std::string& name) {
    auto* analytics = world.service<Analytics>();
    const auto* platform = world.service<engine::Platform>();
    if (!analytics || !analytics->Check_Firebase) return;
    if (!platform || platform->reachability() == engine::NetworkReachability::NotReachable) return;
    analytics->LogEvent(name);
}

}  // namespace game
