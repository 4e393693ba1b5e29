/*
 * Asks for a video at once and leaves the showing to a timer on the owner, which carries its own
 * copies of the panel reference and the grant.
 */
#include "game/ads/RewardedVideoWait.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdmobAdsManager.h"

namespace game {

void showRewardedAfterWait(engine::Component& owner, const engine::Ref<engine::GameObject>& waitingPanel,
                           engine::TimeMode mode, std::function<void()> grant) {
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance) ads->LoadRewardedVideo();
    engine::setActive(waitingPanel, true);
    owner.invoke(
        rewardedVideoWait,
        [self = engine::Ref<engine::Component>(&owner), waitingPanel, grant = std::move(grant)] {
            // Looked up again, as the manager may have changed or gone during the wait. Without
            // one nothing is granted, but the panel still comes down.
            if (AdmobAdsManager* ads = AdmobAdsManager::Instance)
                ads->ShowRewardedVideo([self, grant] {
                    if (self) grant();
                });
            engine::setActive(waitingPanel, false);
        },
        mode);
}

}  // namespace game
