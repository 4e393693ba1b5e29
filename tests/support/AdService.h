#pragma once
// A world with the platform's SDK stand-ins and a running ad service, for the tests of the
// service and of what uses it: quick SDKs (initialised after 0.5 s, a video loaded 1 s after it is
// asked for, 5 s long) unless a test adjusts them.

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/settings/MemorySettings.h"
#include "game/ads/AdKeys.h"
#include "game/ads/AdmobAdsManager.h"
#include "support/StepFrames.h"

namespace testsupport {

struct AdService {
    explicit AdService(std::function<void(engine::SdkSettings&)> adjust = {}, bool offline = false,
                       std::filesystem::path dataDirectory = {}) {
        world.setService<engine::SettingsStore>(&store);
        engine::PlatformOptions options;
        options.offline = offline;
        options.dataDirectory = std::move(dataDirectory);
        options.systemMemoryMB = 4096;
        options.sdks = [adjust](engine::SdkSettings& s) {
            s.advertising.adapters = {{"sim.ads.MobileAds", "Simulated ads", true},
                                      {"sim.mediation.ApplovinAdapter", "Applovin", true}};
            s.advertising.initLatency = 0.5;
            s.advertising.loadLatency = 1;
            s.advertising.videoLength = 5;
            s.consent.required = false;
            s.consent.latency = 0.1;
            s.analytics.checkLatency = 0.2;
            if (adjust) adjust(s);
        };
        platform = &engine::Platform::install(world, std::move(options));
    }

    // The service on its object, started (its first frame run).
    game::AdmobAdsManager& start(std::function<void(game::AdmobAdsManager&)> fill = {}) {
        engine::GameObject& holder = world.create("AdsManager");
        holder.setActive(false);
        ads = &holder.addComponent<game::AdmobAdsManager>();
        ads->AndroidAdmob_ID.ADMOB_REWARDED_AD_ID = "live-rewarded";
        ads->TestAdmob_ID.ADMOB_REWARDED_AD_ID = "test-rewarded";
        if (fill) fill(*ads);
        holder.setActive(true);
        step(1);
        return *ads;
    }

    void step(int frames) { testsupport::stepFrames(world, frames); }
    void run(double seconds) { step(int(seconds * 60 + 0.5)); }
    // Runs until the SDK is up (its adapters ready), then until a video is loaded (or a load failed).
    void runUntilInitialised() { run(0.6); }
    void runUntilLoaded() {
        runUntilInitialised();
        ads->LoadRewardedVideo();
        run(1.1);
    }
    std::size_t logged(const std::string& line) { return world.log().count(line); }
    bool saw(const std::string& line) { return world.log().contains(line); }

    engine::MemorySettings store;
    engine::World world;
    engine::Platform* platform = nullptr;
    game::AdmobAdsManager* ads = nullptr;
};

}  // namespace testsupport
