/*
 * Registers itself as the platform's video screen, then plays one video at a time: showVideo
 * stores the length and the callback, update counts down, and CloseVideo reports whether the count
 * had reached zero. Running out closes nothing by itself. The callback is called only from
 * CloseVideo; hideVideo drops it uncalled.
 */
#include "game/ads/RewardedVideoScreen.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"

namespace game {

void RewardedVideoScreen::awake() {
    if (auto* platform = world().service<engine::Platform>()) platform->setVideoScreen(this);
}

void RewardedVideoScreen::onDestroy() {
    // A later screen may have taken over.
    auto* platform = world().service<engine::Platform>();
    if (platform && platform->advertising().screen() == this) platform->setVideoScreen(nullptr);
}

void RewardedVideoScreen::showVideo(float seconds, std::function<void(bool)> closed) {
    left_ = seconds;
    playing_ = true;
    closed_ = std::move(closed);
    engine::setActive(Panel, true);
    showCount();
}

void RewardedVideoScreen::hideVideo() {
    playing_ = false;
    closed_ = nullptr;
    engine::setActive(Panel, false);
}

void RewardedVideoScreen::update() {
    if (!playing_.get() || left_.get() <= 0) return;
    // Real time: a video plays on whatever the game's time scale is.
    left_ = std::max(0.0f, left_.get() - time().unscaledDeltaTime);
    showCount();
}

void RewardedVideoScreen::CloseVideo() {
    if (!playing_.get()) return;
    // Taken out before hideVideo, which clears closed_. The call comes last, when this screen's
    // state is already reset, so a callback that starts another video does not have it hidden
    // again.
    auto closed = std::move(closed_.get());
    const bool watched = left_.get() <= 0;
    hideVideo();
    if (closed) closed(watched);
}

void RewardedVideoScreen::showCount() {
    if (!CountdownText) return;
    // Rounded up, so 4.2 s left reads 5 and the label never shows 0 while the reward is still
    // pending.
    CountdownText->text = left_.get() > 0 ? "Reward in " + std::to_string(int(std::ceil(left_.get()))) + " s"
                                          : "Reward earned: close the video";
}

TRACKSIDE_COMPONENT(RewardedVideoScreen) {
    t.field("Panel", &RewardedVideoScreen::Panel);
    t.field("CountdownText", &RewardedVideoScreen::CountdownText);
    t.op("CloseVideo", &RewardedVideoScreen::CloseVideo);
    t.rule([](const RewardedVideoScreen& s, engine::RuleReport& r) {
        if (!s.Panel) r.fail("Panel", "must name the video's panel");
    });
}

}  // namespace game
