/*
 * Runs the simulated consent SDK through the flow a game uses: update the consent information,
 * load the form, show it if an answer is required, and keep the result. Each callback is posted to
 * the main thread, where it notes a step and starts the next call, so the list of steps shows how
 * far the flow came. The answer comes from the settings after a delay, or from the screen's
 * callback when player answers are switched on. Frames have to be run for anything to move on.
 */
#include "engine/platform/SimulatedConsent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdkScreens.h"
#include "support/ScratchDirectory.h"
#include "support/StepFrames.h"

using namespace engine;

namespace {

class RecordingForm : public ConsentScreen {
public:
    std::vector<std::string> calls;
    std::function<void(bool)> answered;
    void showConsentForm(std::function<void(bool)> done) override {
        calls.push_back("show");
        // Held so that a test can answer in the player's place.
        answered = std::move(done);
    }
    void hideConsentForm() override { calls.push_back("hide"); }
};

// The consent flow the ad service runs, each step moved to the main thread; what it learnt.
struct ConsentWorld {
    explicit ConsentWorld(std::function<void(ConsentSettings&)> adjust, std::filesystem::path data = {}) {
        PlatformOptions options;
        options.dataDirectory = std::move(data);
        options.sdks = [adjust](SdkSettings& s) {
            s.consent.latency = 0.25;
            s.consent.answerAfter = 1;
            // Called after the shared values are set, so a test can override them. It is called
            // without a check, so an empty function is not allowed here.
            adjust(s.consent);
        };
        platform = &Platform::install(world, std::move(options));
    }
    SimulatedConsent& sdk() { return platform->consent(); }
    // Steps on from where the world is: two calls of run(1) make 120 frames.
    void run(double seconds) { testsupport::stepFrames(world, int(seconds * 60 + 0.5)); }

    // Update, then load and show the form if one is available: what each step reported.
    void ask() {
        // The captured pointer is used when the answer arrives, frames later, so this object must
        // stay at its address while the flow runs.
        sdk().requestInfoUpdate({}, [this](std::optional<ConsentError> error) {
            platform->mainThread().post([this, error] {
                // push_back returns void, so this notes the failure and leaves in one statement;
                // the form is not loaded after a failed update.
                if (error) return steps.push_back("update failed: " + error->message);
                steps.push_back(std::string("updated, form ") +
                                (sdk().isFormAvailable() ? "available" : "none"));
                if (sdk().isFormAvailable()) load();
            });
        });
    }
    void load() {
        sdk().loadForm([this](std::shared_ptr<ConsentForm> form, std::optional<ConsentError> error) {
            // The form is captured by value, so the shared pointer keeps it alive until the main
            // thread gets to it.
            platform->mainThread().post([this, form, error] {
                if (error) return steps.push_back("load failed: " + error->message);
                steps.push_back("loaded");
                // A form can be loaded although no answer is needed: the region may not require
                // consent, or the answer may be known from an earlier start. Without this check
                // the player would be asked again.
                if (sdk().status() != ConsentStatus::Required) return;
                form->show([this](std::optional<ConsentError> shown) {
                    platform->mainThread().post([this, shown] {
                        steps.push_back(shown ? "show failed: " + shown->message : "dismissed");
                    });
                });
            });
        });
    }

    World world;
    Platform* platform = nullptr;
    std::vector<std::string> steps;
};

TEST(SimulatedConsent, ARegionWithoutConsentLoadsTheFormButNeedsNoAnswer) {
    ConsentWorld consent([](ConsentSettings& s) { s.required = false; });
    RecordingForm screen;
    consent.platform->setConsentScreen(&screen);
    EXPECT_EQ(consent.sdk().status(), ConsentStatus::Unknown);
    consent.ask();
    consent.run(3);
    // There is no "dismissed" step, as the flow stops after loading.
    EXPECT_EQ(consent.steps, (std::vector<std::string>{"updated, form available", "loaded"}));
    EXPECT_EQ(consent.sdk().status(), ConsentStatus::NotRequired);
    EXPECT_TRUE(screen.calls.empty());
}

TEST(SimulatedConsent, ARequiredFormIsAnsweredAsTheSettingsSayAndTheAnswerIsKeptOnTheDevice) {
    testsupport::ScratchDirectory data;
    {
        ConsentWorld consent([](ConsentSettings& s) { s.required = true; }, data.path());
        RecordingForm screen;
        consent.platform->setConsentScreen(&screen);
        consent.ask();
        // The update takes 0.25 s and the load another 0.25 s, so the form is up at about 0.5 s
        // and still unanswered at 0.6 s.
        consent.run(0.6);
        EXPECT_EQ(consent.steps, (std::vector<std::string>{"updated, form available", "loaded"}));
        EXPECT_EQ(consent.sdk().status(), ConsentStatus::Required);
        EXPECT_EQ(screen.calls, std::vector<std::string>{"show"});
        // The settings answer 1 s after the form is shown, at about 1.5 s, which falls inside this
        // run to 1.6 s.
        consent.run(1);
        EXPECT_EQ(consent.steps.back(), "dismissed");
        EXPECT_EQ(consent.sdk().status(), ConsentStatus::Obtained);
        EXPECT_EQ(screen.calls, (std::vector<std::string>{"show", "hide"}));
        EXPECT_EQ(data.read("consent"), "agreed\n");
    }
    // The next start knows the answer: the form is still there, but nothing is required.
    ConsentWorld again([](ConsentSettings& s) { s.required = true; }, data.path());
    again.ask();
    again.run(1);
    EXPECT_EQ(again.steps, (std::vector<std::string>{"updated, form available", "loaded"}));
    EXPECT_EQ(again.sdk().status(), ConsentStatus::Obtained);
}

TEST(SimulatedConsent, WithAPlayerTheFormWaitsForTheirAnswer) {
    ConsentWorld consent([](ConsentSettings& s) { s.required = true; });
    RecordingForm screen;
    consent.platform->setConsentScreen(&screen);
    consent.sdk().setPlayerAnswers(true);
    consent.ask();
    // Well past the 1 s after which the settings would have answered, and the status is still
    // Required.
    consent.run(5);
    EXPECT_EQ(consent.sdk().status(), ConsentStatus::Required);
    // Obtained means that the player has answered, not that they agreed: a refusal leads to the
    // same status.
    screen.answered(false);
    consent.run(0.1);
    EXPECT_EQ(consent.steps.back(), "dismissed");
    EXPECT_EQ(consent.sdk().status(), ConsentStatus::Obtained);
    // The SDK does not hide a form that the player has closed by answering.
    EXPECT_EQ(screen.calls, std::vector<std::string>{"show"});
}

TEST(SimulatedConsent, EachStepCanFail) {
    struct Case {
        // A pointer to a member, so that each row can name the one setting to switch on.
        bool ConsentSettings::*fails;
        std::string last;
    };
    const Case cases[] = {
        {&ConsentSettings::updateFails, "update failed: Consent information could not be updated"},
        {&ConsentSettings::loadFails, "load failed: The consent form could not be loaded"},
        {&ConsentSettings::showFails, "show failed: The consent form could not be shown"},
    };
    for (const auto& c : cases) {
        ConsentWorld consent([&](ConsentSettings& s) {
            s.required = true;
            // Member access binds tighter than .*, so this reads c.fails first and then sets that
            // member of s.
            s.*c.fails = true;
        });
        consent.ask();
        consent.run(3);
        // The failure has to be the last step: the flow goes no further once one stage has failed.
        EXPECT_EQ(consent.steps.back(), c.last);
        EXPECT_NE(consent.sdk().status(), ConsentStatus::Obtained);
    }
}

TEST(SimulatedConsent, DebugSettingsPutAListedTestDeviceInTheEea) {
    for (const bool listed : {true, false}) {
        ConsentWorld consent([](ConsentSettings& s) {
            s.required = false;
            s.deviceId = "DEVICE-1";
        });
        ConsentRequest request;
        request.debugGeographyEea = true;
        // The debug region counts only when the device's own id is on the list. With DEVICE-2
        // listed the request changes nothing and the setting of no required consent stands.
        request.testDeviceIds = {listed ? "DEVICE-1" : "DEVICE-2"};
        consent.sdk().requestInfoUpdate(request, [](std::optional<ConsentError>) {});
        consent.run(0.5);
        EXPECT_EQ(consent.sdk().status(), listed ? ConsentStatus::Required : ConsentStatus::NotRequired);
    }
}

}  // namespace
