#pragma once
// The analytics SDK, as the game uses it: check its dependencies, switch collection on, log
// events by name.
//
// Threads: call the operations on the main thread; the dependency check completes on the SDK's
// own thread (see AdvertisingSdk.h for what a handler may do there).

#include <functional>
#include <string_view>

namespace engine {

enum class DependencyStatus { Available, Unavailable };

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void setCollectionEnabled(bool enabled) = 0;
    // Dropped while collection is off, and by an SDK whose dependencies are missing.
    virtual void logEvent(std::string_view name) = 0;
};

}  // namespace engine
