/*
 * Simulates analytics by writing each collected event to the log and, when a file is set,
 * appending it there as one line of JSON. The dependency check is answered later on the worker,
 * with the availability read at the time of the call.
 */
#include "engine/platform/SimulatedAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

SimulatedAnalytics::SimulatedAnalytics(AnalyticsSettings settings, Log& log, const Time& time,
                                       std::filesystem::path eventsFile)
    : settings_(std::move(settings)), log_(log), time_(time), eventsFile_(std::move(eventsFile)) {}

void SimulatedAnalytics::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    const DependencyStatus status =
        settings_.available ? DependencyStatus::Available : DependencyStatus::Unavailable;
    worker_.after(settings_.checkLatency, [status, done = std::move(done)] { done(status); });
}

void SimulatedAnalytics::logEvent(std::string_view name) {
    if (!collecting()) return;
    log_.info("Analytics: " + std::string(name));
    if (eventsFile_.empty()) return;
    // Opened anew for each event in append mode, so earlier lines stay and closing the stream
    // writes the new one out.
    std::ofstream out(eventsFile_, std::ios::app);
    out << nlohmann::json{{"event", name}, {"time", time_.realtimeSinceStartup}}.dump() << '\n';
    if (!out) {
        log_.error("analytics: cannot append to " + eventsFile_.string() +
                   "; events are logged only from now on");
        // An empty path turns file output off, so the error is logged once rather than at each
        // event.
        eventsFile_.clear();
    }
}

}  // namespace engine
