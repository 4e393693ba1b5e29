/*
 * Simulates an advertising SDK by deciding each outcome when the request is made and delivering it
 * later through the worker. loadRewarded() hands out a Video, whose show() schedules its events
 * and then waits for one of two endings: the player closing the screen, or a timer from the
 * settings. Both meet in end(), which gives the reward before reporting the close. Handlers run on
 * the worker, outside the video's lock, while calls to hide the screen are posted back to the main
 * thread.
 */
#include "engine/platform/SimulatedAdvertising.h"

#include <memory>

#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/SdkScreens.h"

namespace engine {

namespace {
const AdError noNetwork{2, "Network error: the device is offline"};
const AdError badUnit{1, "Invalid ad unit identifier"};
const AdError noFill{3, "No fill"};
const AdError alreadyShown{4, "The ad has already been shown or was destroyed"};
const AdError cannotOpen{5, "The ad could not open full screen content"};
}  // namespace

// One loaded video. Shared with the jobs that play it, so it lives until its last event.
class SimulatedAdvertising::Video final : public RewardedAd, public std::enable_shared_from_this<Video> {
public:
    Video(SimulatedAdvertising& sdk, AdvertisingSettings settings)
        : sdk_(sdk), settings_(std::move(settings)) {}

    // Handlers are looked up when an event is delivered, so a replacement also receives the events
    // still waiting on the worker.
    void setEvents(RewardedAdEvents events) override {
        std::lock_guard lock(mutex_);
        events_ = std::move(events);
    }
    bool canShow() const override {
        std::lock_guard lock(mutex_);
        return !shown_ && !destroyed_;
    }
    void destroy() override {
        std::lock_guard lock(mutex_);
        // Bars a later show(); a video already playing still reports its events and its close.
        destroyed_ = true;
    }

    void show(std::function<void(AdReward)> earned) override {
        {
            std::lock_guard lock(mutex_);
            // Returning with the lock held is fine here: fire() just queues a job, and the lock is
            // taken again when that job runs.
            if (shown_ || destroyed_) return fire(&RewardedAdEvents::failedToShow, alreadyShown);
            shown_ = true;
            earned_ = std::move(earned);
        }
        // shown_ is already set, so a video that fails to open is used up and a second try reports
        // alreadyShown.
        if (settings_.failToShow) return fire(&RewardedAdEvents::failedToShow, cannotOpen);
        auto self = shared_from_this();
        // One job sends all three events, which fixes their order. Capturing self keeps the video
        // alive even if the game drops its pointer.
        sdk_.worker_.after(0, [self] {
            self->call(&RewardedAdEvents::opened);
            self->call(&RewardedAdEvents::impression);
            self->call(&RewardedAdEvents::paid,
                       AdValue{self->settings_.paidMicros, self->settings_.paidCurrency});
        });
        if (settings_.clicked) sdk_.worker_.after(1, [self] { self->call(&RewardedAdEvents::clicked); });
        VideoScreen* screen = sdk_.screen_;
        // Without a screen nobody could close the video, so the settings decide even when the
        // player is meant to answer.
        const bool player = screen && sdk_.playerAnswers_;
        if (screen)
            screen->showVideo(float(settings_.videoLength), [self, player](bool watched) {
                // The screen reports on the main thread; the worker carries the answer on, so the
                // reward arrives there in both modes.
                if (player) self->sdk_.worker_.after(0, [self, watched] { self->end(watched); });
            });
        if (player) return;
        const bool watched = settings_.watchToEnd;
        // With the default settings the video ends after 5 seconds with the reward, or after 2
        // without it when watchToEnd is false.
        sdk_.worker_.after(watched ? settings_.videoLength : settings_.closeEarlyAfter, [self, watched] {
            self->end(watched);
            SimulatedAdvertising& sdk = self->sdk_;
            // The screen is looked up again when the post runs, since it may have been changed or
            // removed meanwhile.
            sdk.mainThread_.post([&sdk] {
                if (sdk.screen_) sdk.screen_->hideVideo();
            });
        });
    }

private:
    // SDK thread: the viewer earned the reward (or not), then the video closed.
    void end(bool watched) {
        std::function<void(AdReward)> earned;
        {
            std::lock_guard lock(mutex_);
            // The first ending wins: a second close report gives neither another reward nor
            // another closed event.
            if (ended_) return;
            ended_ = true;
            earned = std::move(earned_);
        }
        if (watched && earned) earned(AdReward{settings_.rewardAmount, settings_.rewardType});
        call(&RewardedAdEvents::closed);
    }

    template <class Handler, class... Args>
    void call(Handler RewardedAdEvents::*event, Args... args) {
        Handler handler;
        {
            std::lock_guard lock(mutex_);
            // Copied under the lock and called after it is released, so a handler may call
            // canShow(), destroy() or setEvents() without deadlocking on this mutex.
            handler = events_.*event;
        }
        if (handler) handler(args...);
    }
    template <class Handler, class... Args>
    void fire(Handler RewardedAdEvents::*event, Args... args) {
        auto self = shared_from_this();
        sdk_.worker_.after(0, [self, event, args...] { self->call(event, args...); });
    }

    SimulatedAdvertising& sdk_;
    // A copy taken at load time: later changes to the SDK's settings affect videos loaded
    // afterwards, not this one.
    const AdvertisingSettings settings_;
    mutable std::mutex mutex_;
    RewardedAdEvents events_;
    std::function<void(AdReward)> earned_;
    bool shown_ = false, destroyed_ = false, ended_ = false;
};

SimulatedAdvertising::SimulatedAdvertising(AdvertisingSettings settings, MainThreadDispatcher& mainThread,
                                           std::function<bool()> online)
    : settings_(std::move(settings)), mainThread_(mainThread), online_(std::move(online)) {}

void SimulatedAdvertising::initialize(InitDone done) {
    std::vector<AdapterStatus> statuses;
    // An adapter reaches its network as it starts: offline, none of them is ready.
    const bool online = online_ && online_();
    for (const auto& adapter : settings_.adapters)
        statuses.push_back({adapter.className, adapter.description, adapter.ready && online});
    worker_.after(settings_.initLatency,
                  [done = std::move(done), statuses = std::move(statuses)] { done(statuses); });
}

void SimulatedAdvertising::loadRewarded(const std::string& adUnitId, LoadDone done) {
    ++loadRequests_;
    std::shared_ptr<Video> video;
    std::optional<AdError> error;
    // An empty unit is reported even when offline. The "empty" result matches no branch, so done
    // receives a null video and no error.
    if (adUnitId.empty())
        error = badUnit;
    else if (!online_ || !online_())
        error = noNetwork;
    else if (settings_.loadResult == "noFill")
        error = noFill;
    else if (settings_.loadResult == "video")
        video = std::make_shared<Video>(*this, settings_);
    worker_.after(settings_.loadLatency, [done = std::move(done), video, error] { done(video, error); });
}

void SimulatedAdvertising::setMediationConsent(std::string_view network, bool consent) {
    consent_[std::string(network)] = consent;
}

bool SimulatedAdvertising::mediationConsent(std::string_view network) const {
    const auto it = consent_.find(network);
    // A network whose consent was not set counts as refused.
    return it != consent_.end() && it->second;
}

}  // namespace engine
