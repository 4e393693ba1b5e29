#pragma once
// Our own stand-in for an advertising SDK with mediation: it initialises its adapters, "loads"
// rewarded videos and plays them, answering on its own thread at the times its settings give
// (AdvertisingSettings). A played video is shown on the VideoScreen when the game has one; the
// player closes it in the window, the settings decide elsewhere.

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/platform/AdvertisingSdk.h"
#include "engine/platform/SdkSettings.h"
#include "engine/platform/SdkWorker.h"

namespace engine {

class MainThreadDispatcher;
class VideoScreen;

class SimulatedAdvertising final : public AdvertisingSdk {
public:
    // `online` is asked on the main thread, when a request is made.
    SimulatedAdvertising(AdvertisingSettings settings, MainThreadDispatcher& mainThread,
                         std::function<bool()> online);

    void initialize(InitDone done) override;
    void loadRewarded(const std::string& adUnitId, LoadDone done) override;
    void setMediationConsent(std::string_view network, bool consent) override;

    // ---- The stand-in's own controls (main thread) ----
    AdvertisingSettings& settings() { return settings_; }
    void setScreen(VideoScreen* screen) { screen_ = screen; }
    VideoScreen* screen() const { return screen_; }
    // The player closes videos (the window); otherwise the settings do.
    void setPlayerAnswers(bool player) { playerAnswers_ = player; }
    SdkWorker& worker() { return worker_; }
    // For tests: load requests received, and a network's consent flag as last set.
    int loadRequests() const { return loadRequests_; }
    bool mediationConsent(std::string_view network) const;

private:
    class Video;

    AdvertisingSettings settings_;
    MainThreadDispatcher& mainThread_;
    std::function<bool()> online_;
    VideoScreen* screen_ = nullptr;
    bool playerAnswers_ = false;
    int loadRequests_ = 0;
    std::map<std::string, bool, std::less<>> consent_;
    // Last, so its thread stops before anything its jobs use goes.
    SdkWorker worker_;
};

}  // namespace engine
