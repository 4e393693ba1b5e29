#pragma once
// The fuel refill offer of a driving level: it pauses the level while it is open; a watched video
// fills the gauge, closing it without one resumes the level with what the reserve gives.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class OilReFillAd : public engine::Component {
public:
    // Shown during the 6 s before the video.
    engine::Ref<engine::GameObject> Reward_Video;
    engine::Ref<engine::Image> GP_Slider;
    engine::Ref<engine::Text> GP_txt;
    engine::Ref<engine::GameObject> CongratsPanel;
    // Shown when the offer is closed without a video.
    engine::Ref<engine::GameObject> IneterstitialAd;
    engine::Ref<engine::GameObject> NoInternetPanel;

    // A grant is pending for the video asked for.
    bool GiveReward = false;

    void onEnable() override;

    void Get_Reward();
    void Chk_Coins();
    void ClosePage();
};

}  // namespace game
