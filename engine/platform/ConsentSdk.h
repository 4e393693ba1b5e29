#pragma once
// The consent SDK, as the ad service uses it: update what is known of the player's advertising
// consent, load the consent form when one is available, read the status, show the form.
//
// Threads: call the operations on the main thread; completions arrive on the SDK's own thread
// (see AdvertisingSdk.h for what a handler may do there).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

struct ConsentError {
    int code = 0;
    std::string message;
};

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    // Debug settings: these devices are treated as in the European Economic Area.
    bool debugGeographyEea = false;
    std::vector<std::string> testDeviceIds;
};

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    // Main thread. `dismissed` runs once the player has answered (or the form failed to show).
    virtual void show(std::function<void(std::optional<ConsentError>)> dismissed) = 0;
};

class ConsentSdk {
public:
    virtual ~ConsentSdk() = default;
    virtual void requestInfoUpdate(const ConsentRequest& request,
                                   std::function<void(std::optional<ConsentError>)> done) = 0;
    // As of the last update.
    virtual bool isFormAvailable() const = 0;
    virtual ConsentStatus status() const = 0;
    virtual void loadForm(
        std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> done) = 0;
};

}  // namespace engine
