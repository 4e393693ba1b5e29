/*
 * Checks the simulated advertising SDK through a whole world: initialisation, loading a rewarded
 * video, showing it, and how it ends. The SDK calls back on its own thread, and the reports are
 * posted to the main thread and stamped with the frame they arrive in, so one list of strings
 * checks both order and timing. A video has to be loaded, and the frames for its latency run,
 * before it can be shown. The end comes from the settings' timers, or from the screen's callback
 * once player answers are switched on.
 */
#include "engine/platform/SimulatedAdvertising.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdkScreens.h"
#include "support/StepFrames.h"

using namespace engine;
using testsupport::stepFrames;

namespace {

// What the SDK reported, in order, with the frame it reached the main thread in; every report
// is posted from the SDK's thread as the game's handlers do.
class Reports {
public:
    // The platform has to be installed in the world before this is built, as the service pointer
    // is dereferenced here.
    explicit Reports(World& world) : world_(world), platform_(*world.service<Platform>()) {}

    std::function<void()> note(std::string what) {
        return [this, what] { arrived(what); };
    }
    void arrived(const std::string& what) {
        // Checked before posting, because the posted part runs on the main thread whatever thread
        // the report came from.
        if (std::this_thread::get_id() == main_) onMain_ = true;
        platform_.mainThread().post(
            [this, what] { seen_.push_back(what + " @" + std::to_string(world_.time().frameCount)); });
    }
    // The list is filled and read on the main thread alone, so it needs no lock; a report still
    // waiting in the queue is not in it yet.
    const std::vector<std::string>& seen() const { return seen_; }
    bool anyOnMain() const { return onMain_; }

    // The order of the entries has to match the members of RewardedAdEvents, since they are filled
    // by position.
    RewardedAdEvents events() {
        return {[this](AdValue v) { arrived("paid " + std::to_string(v.valueMicros) + " " + v.currency); },
                note("impression"),
                note("clicked"),
                note("opened"),
                note("closed"),
                [this](AdError e) { arrived("failed: " + e.message); }};
    }

private:
    World& world_;
    Platform& platform_;
    std::vector<std::string> seen_;
    // Atomic because a report can come in on the SDK's thread while the test reads the flag from
    // the main thread.
    std::atomic<bool> onMain_ = false;
    const std::thread::id main_ = std::this_thread::get_id();
};

class RecordingScreen : public VideoScreen {
public:
    std::vector<std::string> calls;
    std::function<void(bool)> closed;
    void showVideo(float seconds, std::function<void(bool)> done) override {
        calls.push_back("show " + std::to_string(int(seconds)));
        // Kept so that a test can play the part of the player and close the video whenever it
        // likes.
        closed = std::move(done);
    }
    void hideVideo() override { calls.push_back("hide"); }
};

struct AdWorld {
    explicit AdWorld(std::function<void(AdvertisingSettings&)> adjust = {}, bool offline = false) {
        PlatformOptions options;
        options.offline = offline;
        options.sdks = [adjust](SdkSettings& s) {
            // One adapter is set ready and one not, so a status list shows both outcomes.
            s.advertising.adapters = {{"sim.MobileAds", "Ads", true},
                                      {"sim.ApplovinAdapter", "Applovin", false}};
            s.advertising.initLatency = 0.5;
            s.advertising.loadLatency = 1.0;
            s.advertising.videoLength = 5;
            s.advertising.closeEarlyAfter = 2;
            // Runs last, so a test's own values win over the shared ones above. The check is
            // needed because calling an empty std::function throws.
            if (adjust) adjust(s.advertising);
        };
        Platform::install(world, std::move(options));
    }
    SimulatedAdvertising& sdk() { return world.service<Platform>()->advertising(); }
    // Frames at 1/60 s; frame n has the real time n / 60 (a hair over: a job due at 7 s runs in frame
    // 420, one posted at once runs in the next frame).
    void runTo(double seconds) { stepFrames(world, int(seconds * 60 + 0.5) - int(world.time().frameCount)); }

    World world;
};

TEST(SimulatedAdvertising, InitialisationReportsEveryAdapterAfterItsLatencyOnTheSdkThread) {
    // The answer comes offline too, at the same time; only the readiness in it differs.
    for (const bool offline : {false, true}) {
        AdWorld ads({}, offline);
        Reports reports(ads.world);
        ads.sdk().initialize([&](std::vector<AdapterStatus> statuses) {
            for (const auto& s : statuses) reports.arrived(s.className + (s.ready ? " ready" : " not ready"));
        });
        // The argument is a time since the start, not a length: 0.45 s is frame 27 and 0.55 s is
        // frame 33, so the second call steps six frames, past the answer due in frame 30.
        ads.runTo(0.45);
        EXPECT_TRUE(reports.seen().empty());
        ads.runTo(0.55);
        // Offline no adapter reaches its network.
        const std::string first = offline ? "sim.MobileAds not ready @30" : "sim.MobileAds ready @30";
        EXPECT_EQ(reports.seen(), (std::vector<std::string>{first, "sim.ApplovinAdapter not ready @30"}));
        EXPECT_FALSE(reports.anyOnMain());
    }
}

TEST(SimulatedAdvertising, ALoadGivesAVideoOrSaysWhyNot) {
    struct Case {
        const char* result;
        bool offline;
        std::string unit;
        std::string expected;
    };
    const Case cases[] = {
        {"video", false, "unit", "video @60"},
        {"noFill", false, "unit", "error 3 No fill @60"},
        {"empty", false, "unit", "nothing @60"},
        {"video", true, "unit", "error 2 Network error: the device is offline @60"},
        {"video", false, "", "error 1 Invalid ad unit identifier @60"},
    };
    for (const auto& c : cases) {
        AdWorld ads([&](AdvertisingSettings& s) { s.loadResult = c.result; }, c.offline);
        Reports reports(ads.world);
        // The callback has three outcomes to tell apart: a video, an error, or neither of them,
        // which is what the "empty" result gives. Code that takes a missing error to mean success
        // would use a null video.
        ads.sdk().loadRewarded(c.unit, [&](std::shared_ptr<RewardedAd> video, std::optional<AdError> error) {
            reports.arrived(video   ? "video"
                            : error ? "error " + std::to_string(error->code) + " " + error->message
                                    : "nothing");
        });
        ads.runTo(1.1);
        EXPECT_EQ(reports.seen(), std::vector<std::string>{c.expected}) << c.result << " " << c.unit;
        // A load that fails counts as a request as well.
        EXPECT_EQ(ads.sdk().loadRequests(), 1);
    }
}

// Loads a video and shows it at 2 s; reports what happened.
struct ShownVideo {
    explicit ShownVideo(AdWorld& ads, Reports& reports) {
        ads.sdk().loadRewarded("unit", [&](std::shared_ptr<RewardedAd> loaded, std::optional<AdError>) {
            // Moved to the main thread so that the video is set during a frame, where the
            // constructor reads it after runTo. The lambda holds the shared pointer, which keeps
            // the video alive until then.
            ads.world.service<Platform>()->mainThread().post([this, loaded] { video = loaded; });
        });
        ads.runTo(2);
        EXPECT_TRUE(video && video->canShow());
        // The handlers go in before the show, because opened, impression and paid are reported at
        // once and arrive in the next frame.
        video->setEvents(reports.events());
        video->show(
            [&](AdReward r) { reports.arrived("earned " + std::to_string(int(r.amount)) + " " + r.type); });
    }
    std::shared_ptr<RewardedAd> video;
};

TEST(SimulatedAdvertising, AWatchedVideoOpensThenEarnsItsRewardAndClosesWhenItEnds) {
    AdWorld ads([](AdvertisingSettings& s) {
        s.clicked = true;
        s.rewardType = "coins";
        s.rewardAmount = 10;
    });
    Reports reports(ads.world);
    ShownVideo shown(ads, reports);
    // Showing uses the video up, even while it is still playing.
    EXPECT_FALSE(shown.video->canShow());
    // The show is at 2 s, frame 120. The first reports arrive one frame later, the click a second
    // into the video in frame 180, and the end after 5 s of video, at 7 s, in frame 420. The
    // reward comes before the close.
    ads.runTo(8);
    EXPECT_EQ(reports.seen(),
              (std::vector<std::string>{"opened @121", "impression @121", "paid 1500 USD @121",
                                        "clicked @180", "earned 10 coins @420", "closed @420"}));
    EXPECT_FALSE(reports.anyOnMain());
}

TEST(SimulatedAdvertising, AVideoClosedEarlyClosesWithoutTheReward) {
    // closeEarlyAfter is 2, so the close comes at 2 + 2 = 4 s, frame 240, and no reward is
    // reported.
    AdWorld ads([](AdvertisingSettings& s) { s.watchToEnd = false; });
    Reports reports(ads.world);
    ShownVideo shown(ads, reports);
    ads.runTo(8);
    EXPECT_EQ(reports.seen(), (std::vector<std::string>{"opened @121", "impression @121",
                                                        "paid 1500 USD @121", "closed @240"}));
}

TEST(SimulatedAdvertising, AVideoThatCannotShowReportsWhy) {
    // The failure appears at the show and not before: canShow still holds for the loaded video, as
    // ShownVideo expects.
    AdWorld ads([](AdvertisingSettings& s) { s.failToShow = true; });
    Reports reports(ads.world);
    ShownVideo shown(ads, reports);
    // A second show of the same video is refused as well.
    shown.video->show([&](AdReward) { reports.arrived("earned"); });
    ads.runTo(8);
    EXPECT_EQ(reports.seen(),
              (std::vector<std::string>{"failed: The ad could not open full screen content @121",
                                        "failed: The ad has already been shown or was destroyed @121"}));
}

TEST(SimulatedAdvertising, TheScreenShowsTheVideoAndTheSettingsCloseItWithoutAPlayer) {
    AdWorld ads;
    RecordingScreen screen;
    ads.world.service<Platform>()->setVideoScreen(&screen);
    Reports reports(ads.world);
    ShownVideo shown(ads, reports);
    // The screen is asked at once, within the call to show, as no frame has run since.
    EXPECT_EQ(screen.calls, std::vector<std::string>{"show 5"});
    // The player's close does not count here.
    screen.closed(false);
    ads.runTo(8);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"show 5", "hide"}));
    // Opened, impression and paid come first, so the reward is the fourth report. It arrives when
    // the timer ends the video, which shows that the earlier close(false) changed nothing.
    EXPECT_EQ(reports.seen().at(3), "earned 1 Reward @420");
}

TEST(SimulatedAdvertising, WithAPlayerTheVideoLastsUntilTheyCloseIt) {
    for (const bool watched : {true, false}) {
        AdWorld ads;
        RecordingScreen screen;
        ads.world.service<Platform>()->setVideoScreen(&screen);
        ads.sdk().setPlayerAnswers(true);
        Reports reports(ads.world);
        ShownVideo shown(ads, reports);
        // Far beyond the 7 s at which the timer would have ended the video.
        ads.runTo(20);
        EXPECT_EQ(reports.seen().size(), 3u) << "still open";
        screen.closed(watched);
        ads.runTo(20.1);
        // Skips the three opening reports, which the size check above has counted.
        const std::vector<std::string> tail(reports.seen().begin() + 3, reports.seen().end());
        const std::vector<std::string> expected =
            watched ? std::vector<std::string>{"earned 1 Reward @1201", "closed @1201"}
                    : std::vector<std::string>{"closed @1201"};
        EXPECT_EQ(tail, expected);
        EXPECT_EQ(screen.calls, std::vector<std::string>{"show 5"}) << "the player took it down";
    }
}

TEST(SimulatedAdvertising, RemembersEachNetworksConsentFlag) {
    AdWorld ads;
    EXPECT_FALSE(ads.sdk().mediationConsent("Applovin"));
    ads.sdk().setMediationConsent("Applovin", true);
    EXPECT_TRUE(ads.sdk().mediationConsent("Applovin"));
    EXPECT_FALSE(ads.sdk().mediationConsent("Other"));
}

}  // namespace
