#pragma once
// The loading bar shown while a rewarded video is prepared: it fills in 8 s of real time (0.5 s
// once a video is there), then shows the video or says why there is none. `ins` is the live panel,
// which the ad service speeds up when a video loads.

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Reward_Video_Loading : public engine::Component {
public:
    static inline engine::InstanceSlot<Reward_Video_Loading> ins;

    // 0 says the health was refilled instead of the coins added.
    int rewardnumber = 1;
    engine::Ref<engine::Image> Bar;
    engine::Ref<engine::GameObject> MessagePanel;
    engine::Ref<engine::Text> Notification;

    // Seconds the bar takes to fill.
    float Loading_Time = 8;
    // The bar is full and what follows was done.
    bool check = false;

    void onEnable() override;
    void update() override;

    // The video's reward: messages only, the panel grants nothing itself.
    void GiveReward();

private:
    void finish(const char* notification);
    bool online() const;
    void notify(const char* text);
};

}  // namespace game
