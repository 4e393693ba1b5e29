/*
 * Simulates a consent SDK: an info update settles whether consent is needed, a form is loaded and
 * shown, and the answer is remembered in a file for later runs. Results arrive through the worker,
 * with the settings that shape them read when the call is made. The mutex guards the status, which
 * the worker writes and the game reads.
 */
#include "engine/platform/SimulatedConsent.h"

#include <algorithm>
#include <fstream>

#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/SdkScreens.h"

namespace engine {

namespace {
const ConsentError updateFailed{1, "Consent information could not be updated"};
const ConsentError loadFailed{2, "The consent form could not be loaded"};
const ConsentError showFailed{3, "The consent form could not be shown"};
}  // namespace

class SimulatedConsent::Form final : public ConsentForm {
public:
    explicit Form(SimulatedConsent& sdk) : sdk_(sdk) {}

    void show(std::function<void(std::optional<ConsentError>)> dismissed) override {
        SimulatedConsent& sdk = sdk_;
        // Nothing is put on screen and the status stays as it was; just the error is delivered.
        if (sdk.settings_.showFails) return sdk.worker_.after(0, [dismissed] { dismissed(showFailed); });
        ConsentScreen* screen = sdk.screen_;
        // With no screen to answer on, the settings answer after their delay, even if the player
        // is meant to.
        const bool player = screen && sdk.playerAnswers_;
        if (screen)
            screen->showConsentForm([&sdk, player, dismissed](bool agreed) {
                if (player)
                    sdk.worker_.after(0, [&sdk, agreed, dismissed] {
                        // The answer is recorded before dismissed runs, so a status() call from
                        // that callback already sees Obtained.
                        sdk.answer(agreed);
                        dismissed(std::nullopt);
                    });
            });
        if (player) return;
        const bool agreed = sdk.settings_.agree;
        sdk.worker_.after(sdk.settings_.answerAfter, [&sdk, agreed, dismissed] {
            sdk.answer(agreed);
            sdk.mainThread_.post([&sdk] {
                if (sdk.screen_) sdk.screen_->hideConsentForm();
            });
            dismissed(std::nullopt);
        });
    }

private:
    // The form holds no ownership of the SDK, which must outlive it and its waiting jobs.
    SimulatedConsent& sdk_;
};

SimulatedConsent::SimulatedConsent(ConsentSettings settings, MainThreadDispatcher& mainThread,
                                   std::filesystem::path answerFile)
    : settings_(std::move(settings)), mainThread_(mainThread), answerFile_(std::move(answerFile)) {
    std::error_code ec;
    // The file's existence alone marks consent as answered; its text is not read. With the error
    // code overload a failed lookup counts as unanswered instead of throwing.
    answered_ = !answerFile_.empty() && std::filesystem::exists(answerFile_, ec);
}

void SimulatedConsent::requestInfoUpdate(const ConsentRequest& request,
                                         std::function<void(std::optional<ConsentError>)> done) {
    lastRequest_ = request;
    // Lets a test device see the form where consent is not required: with deviceId "abc", the EEA
    // flag set and "abc" in the list, required becomes true. An empty deviceId matches nothing.
    const bool testDevice = request.debugGeographyEea && !settings_.deviceId.empty() &&
                            std::find(request.testDeviceIds.begin(), request.testDeviceIds.end(),
                                      settings_.deviceId) != request.testDeviceIds.end();
    const bool required = settings_.required || testDevice;
    const bool fails = settings_.updateFails;
    worker_.after(settings_.latency, [this, required, fails, done = std::move(done)] {
        // A failed update leaves the status and the form's availability as they were.
        if (fails) return done(updateFailed);
        {
            // The answer is looked at here, on the worker, so one given while the update was
            // waiting still counts. Not being required takes precedence over an earlier answer.
            std::lock_guard lock(mutex_);
            status_ = !required   ? ConsentStatus::NotRequired
                      : answered_ ? ConsentStatus::Obtained
                                  : ConsentStatus::Required;
            // The app has a form: it is there to load wherever the player is.
            formAvailable_ = true;
        }
        done(std::nullopt);
    });
}

bool SimulatedConsent::isFormAvailable() const {
    std::lock_guard lock(mutex_);
    return formAvailable_;
}

ConsentStatus SimulatedConsent::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void SimulatedConsent::loadForm(
    std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> done) {
    const bool fails = settings_.loadFails;
    auto form = std::make_shared<Form>(*this);
    // The job holds the form until the result is delivered; on failure the callback gets a null
    // form with the error.
    worker_.after(settings_.latency, [form, fails, done = std::move(done)] {
        if (fails) return done(nullptr, loadFailed);
        done(form, std::nullopt);
    });
}

void SimulatedConsent::answer(bool agreed) {
    {
        std::lock_guard lock(mutex_);
        answered_ = true;
        // Declining settles consent just as agreeing does.
        status_ = ConsentStatus::Obtained;
    }
    // Without a file the answer lasts as long as this object.
    if (answerFile_.empty()) return;
    // What the player chose stays with the SDK; the game only learns that consent is settled.
    std::ofstream(answerFile_) << (agreed ? "agreed\n" : "declined\n");
}

}  // namespace engine
