#pragma once
// Our own stand-in for a consent SDK: it knows from its settings whether the player's region asks
// for advertising consent, always has the app's form to load, and remembers the answer in the data
// folder (as such SDKs keep it on the device), so a player asked once is not asked again. The
// form is shown on the ConsentScreen when the game has one; the player answers in the window,
// the settings elsewhere.

#include <filesystem>
#include <mutex>

#include "engine/platform/ConsentSdk.h"
#include "engine/platform/SdkSettings.h"
#include "engine/platform/SdkWorker.h"

namespace engine {

class ConsentScreen;
class MainThreadDispatcher;

class SimulatedConsent final : public ConsentSdk {
public:
    // An empty answerFile keeps the answer for this run only.
    SimulatedConsent(ConsentSettings settings, MainThreadDispatcher& mainThread,
                     std::filesystem::path answerFile);

    void requestInfoUpdate(const ConsentRequest& request,
                           std::function<void(std::optional<ConsentError>)> done) override;
    bool isFormAvailable() const override;
    ConsentStatus status() const override;
    void loadForm(
        std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> done) override;

    // ---- The stand-in's own controls (main thread) ----
    ConsentSettings& settings() { return settings_; }
    void setScreen(ConsentScreen* screen) { screen_ = screen; }
    ConsentScreen* screen() const { return screen_; }
    void setPlayerAnswers(bool player) { playerAnswers_ = player; }
    SdkWorker& worker() { return worker_; }
    // The request parameters of the last update, for tests.
    const ConsentRequest& lastRequest() const { return lastRequest_; }

private:
    class Form;
    // SDK thread.
    void answer(bool agreed);

    ConsentSettings settings_;
    MainThreadDispatcher& mainThread_;
    std::filesystem::path answerFile_;
    ConsentScreen* screen_ = nullptr;
    bool playerAnswers_ = false;
    ConsentRequest lastRequest_;
    mutable std::mutex mutex_;
    bool answered_ = false;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    SdkWorker worker_;
};

}  // namespace engine
