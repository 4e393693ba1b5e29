// The ad service against SDK threads that run freely beside the frame (not in lock step), with
// other threads joining and leaving the loaded-video event meanwhile: what the thread sanitizer
// build (the tsan preset) watches for races.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "support/AdService.h"

namespace {

using game::AdmobAdsManager;
using testsupport::AdService;

TEST(AdServiceThreads, VideosLoadAndRewardOnTheMainThreadWhileOtherThreadsUseTheSharedEvent) {
    // The latencies are a few milliseconds, so that 25 rounds of load and show pass quickly, and
    // consent is required so that its steps run beside the ads as well.
    AdService service([](engine::SdkSettings& s) {
        s.advertising.initLatency = 0.01;
        s.advertising.loadLatency = 0.004;
        s.advertising.videoLength = 0.01;
        s.consent.required = true;
        s.consent.latency = 0.002;
        s.consent.answerAfter = 0.01;
    });
    service.platform->setSdksLockStep(false);
    AdmobAdsManager& ads = service.start();

    std::atomic<bool> stop = false;
    std::atomic<int> heard = 0;
    std::vector<std::thread> joiners;
    for (int t = 0; t < 3; ++t)
        joiners.emplace_back([&] {
            while (!stop) {
                // Each pass removes the handler it added, so the joiners leave nothing behind in
                // the event.
                const auto token = AdmobAdsManager::RewardVideoLoadedEvent.add([&] { ++heard; });
                (void)AdmobAdsManager::rAdStatus.load();
                AdmobAdsManager::RewardVideoLoadedEvent.remove(token);
            }
        });

    constexpr int kVideos = 25;
    constexpr float kFrame = 0.002f;
    const auto main = std::this_thread::get_id();
    int granted = 0;
    bool offMain = false;
    for (int video = 0; video < kVideos; ++video) {
        // The frame limit turns a video that never loads into a failed check instead of an endless
        // loop. Asking in every frame is fine, since a request made while one is under way is not
        // sent.
        for (int frame = 0; frame < 200000 && !ads.IsRewardedAdReady(); ++frame) {
            ads.LoadRewardedVideo();
            service.world.step(kFrame);
        }
        ASSERT_TRUE(ads.IsRewardedAdReady()) << "video " << video;
        ads.ShowRewardedVideo([&] {
            ++granted;
            offMain = offMain || std::this_thread::get_id() != main;
        });
        // Before round n the count is n, so the wait ends as soon as this round's reward makes it
        // n + 1.
        for (int frame = 0; frame < 200000 && granted <= video; ++frame) service.world.step(kFrame);
    }
    stop = true;
    // The joiners must be finished before the event's size is read below, or a handler still
    // waiting for removal would be counted.
    for (auto& thread : joiners) thread.join();

    EXPECT_EQ(granted, kVideos);
    EXPECT_FALSE(offMain);
    EXPECT_EQ(service.logged("Qv >> Admob:rad:Loaded"), std::size_t(kVideos));
    EXPECT_EQ(service.store.getInt(game::keys::GDPRConsentAd), 1);
    EXPECT_EQ(AdmobAdsManager::RewardVideoLoadedEvent.size(), 1u) << "only the service's own handler is left";
}

}  // namespace
