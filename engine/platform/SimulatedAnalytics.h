#pragma once
// Our own stand-in for an analytics SDK: its dependency check answers on its own thread as its
// settings say, and every event logged while collection is on becomes the log line
// "Analytics: " + name and one JSON line {"event", "time"} in analytics.jsonl of the data folder.
// Collection is on from the start, as such SDKs ship, unless the SDK is unavailable: then nothing
// is collected at all.

#include <filesystem>
#include <functional>

#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/SdkSettings.h"
#include "engine/platform/SdkWorker.h"

namespace engine {

class Log;
struct Time;

class SimulatedAnalytics final : public AnalyticsSdk {
public:
    // An empty eventsFile only logs. Events carry the real time of `time`.
    SimulatedAnalytics(AnalyticsSettings settings, Log& log, const Time& time,
                       std::filesystem::path eventsFile);

    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void setCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void logEvent(std::string_view name) override;

    // ---- The stand-in's own controls (main thread) ----
    AnalyticsSettings& settings() { return settings_; }
    bool collecting() const { return collecting_ && settings_.available; }
    SdkWorker& worker() { return worker_; }

private:
    AnalyticsSettings settings_;
    Log& log_;
    const Time& time_;
    std::filesystem::path eventsFile_;
    bool collecting_ = true;
    SdkWorker worker_;
};

}  // namespace engine
