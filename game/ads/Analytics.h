#pragma once
// Stand-in for the analytics SDK until the ad service arrives: each event is a log line
// "Analytics: " + name, and one JSON line in the events file when the runner gives one.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace game {

class Analytics {
public:
    // Installs the service on the world (or returns the one installed). An empty file logs only.
    static Analytics& install(engine::World& world, std::filesystem::path file = {});
    Analytics(engine::World& world, std::filesystem::path file);

    // Analytics is ready; the ad service's Check_Firebase takes this over once it exists.
    bool Check_Firebase = true;

    // Sends the event as it is, without the guard.
    void LogEvent(std::string_view name);
    std::size_t sentCount() const { return sent_; }

private:
    engine::World& world_;
    std::filesystem::path file_;
    std::size_t sent_ = 0;
};

// The analytics guard: the event is sent only while analytics is installed and ready and the
// device reports internet reachability; otherwise it is dropped, never queued.
void sendAnalyticsEvent(engine::World& world, const std::string& name);

}  // namespace game
