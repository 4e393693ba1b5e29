#pragma once
// The advertising SDK with its mediation adapters, as the game's ad service uses it: initialise,
// load a rewarded video by ad-unit identifier, show it, and hear what happens to it.
//
// Threads: call the operations on the main thread. Every completion and every video event
// arrives on the SDK's own thread (see SdkWorker.h): a handler may only post work to the main
// thread (Platform::mainThread()) and change what is safe to share between threads.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AdapterStatus {
    std::string className;
    std::string description;
    bool ready = false;
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    double amount = 0;
    std::string type;
};

// What a shown video earned its network: micros of the currency.
struct AdValue {
    long long valueMicros = 0;
    std::string currency;
};

// The events of one loaded video, each on the SDK's thread.
struct RewardedAdEvents {
    std::function<void(AdValue)> paid;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(AdError)> failedToShow;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    // Main thread, before showing.
    virtual void setEvents(RewardedAdEvents events) = 0;
    // Loaded, not yet shown and not destroyed.
    virtual bool canShow() const = 0;
    // Main thread. `earned` runs on the SDK's thread once the viewer has earned the reward; a
    // video closed early never calls it.
    virtual void show(std::function<void(AdReward)> earned) = 0;
    virtual void destroy() = 0;
};

class AdvertisingSdk {
public:
    virtual ~AdvertisingSdk() = default;
    using InitDone = std::function<void(std::vector<AdapterStatus>)>;
    // Exactly one of video and error is set, except that a faulty load may give neither.
    using LoadDone = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

    virtual void initialize(InitDone done) = 0;
    virtual void loadRewarded(const std::string& adUnitId, LoadDone done) = 0;
    // A mediation network's user-consent flag, e.g. ("Applovin", true).
    virtual void setMediationConsent(std::string_view network, bool consent) = 0;
};

}  // namespace engine
