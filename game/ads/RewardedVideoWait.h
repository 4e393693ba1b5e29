#pragma once
// The six-second rewarded pattern the placements share: ask the ad service for a video, show the
// waiting panel, and six seconds later show the video with the grant as its reward callback and
// take the panel down. No video by then: the service logs it and nothing is granted.

#include <functional>

#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

inline constexpr float rewardedVideoWait = 6;

// The wait belongs to `owner`: it ends with it, and the grant is skipped once the owner is gone
// (the reward of a video can come after a scene change).
void showRewardedAfterWait(engine::Component& owner, const engine::Ref<engine::GameObject>& waitingPanel,
                           engine::TimeMode mode, std::function<void()> grant);

}  // namespace game
