#pragma once
// The general rewarded placement of a panel or button: it can ask for a video as it is shown, and
// offers the six-second rewarded pattern for a mode unlock (what ModeUnclokReward holds), a second
// chance in a level (it restarts; scene data may call it ShowRewarde_Junction or
// ShowRewarde_Traffic on those modes' failed panels) and the doubling of the wallet.

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class new_AD_Call : public engine::Component {
public:
    // Ask for a video as soon as the object is shown.
    bool Load_Rew = false;
    // Give the ad service its interstitial call 2 s after the object is shown.
    bool Inter = false;
    // Shown during the 6 s before the video.
    engine::Ref<engine::GameObject> Reward;
    // After doubling, refresh the main menu's coin labels.
    bool isMainMenu = false;
    // What a mode-unlock video grants; the mode's lock cover puts itself here.
    std::vector<engine::ClickAction> ModeUnclokReward;

    // ---- Run state ----
    // The wallet after the last doubling.
    int CoinValue = 0;

    void onEnable() override;

    void loAd();
    void AfterLoad();
    void InT_Now();
    void ShowRewarde_Mode();
    void ShowRewarde();
    void Get_Coins();
    // The doubling video's reward: 0 stays 0.
    void Chk_Coins();
};

}  // namespace game
