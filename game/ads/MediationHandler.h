#pragma once
// The operations every ad service offers the game, and the state they share: the rewarded video's
// load status, which the SDK's thread writes too.

#include <atomic>
#include <functional>

#include "engine/core/Component.h"
#include "game/ads/AdLoadingStatus.h"

namespace game {

class MediationHandler : public engine::Component {
public:
    // What a caller grants once the viewer has earned the reward; the service calls it on the main
    // thread.
    using RewardUserDelegate = std::function<void()>;

    static inline std::atomic<AdLoadingStatus> rAdStatus = AdLoadingStatus::NotLoaded;

    virtual bool IsRewardedAdReady() const = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardedVideo(RewardUserDelegate delegate) = 0;
};

}  // namespace game
