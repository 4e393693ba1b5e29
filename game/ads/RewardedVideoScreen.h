#pragma once
// What the player sees of a rewarded video: a full-screen panel counting the video's seconds down
// in real time, with a close button. Closing before the count is done forgoes the reward. It
// registers itself with the platform's advertising SDK when created.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"
#include "engine/platform/SdkScreens.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class RewardedVideoScreen : public engine::Component, public engine::VideoScreen {
public:
    // The full-screen panel, hidden until a video plays.
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Text> CountdownText;

    void awake() override;
    void onDestroy() override;
    void update() override;

    // The close button.
    void CloseVideo();

    void showVideo(float seconds, std::function<void(bool watched)> closed) override;
    void hideVideo() override;

    float secondsLeft() const { return left_.get(); }

private:
    void showCount();

    engine::Transient<float> left_;
    engine::Transient<bool> playing_;
    engine::Transient<std::function<void(bool)>> closed_;
};

}  // namespace game
