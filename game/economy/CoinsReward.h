#pragma once
// A coin button that pays its configured amount for a watched rewarded video; it asks for one
// only while the device is online, and says so otherwise.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class CoinsReward : public engine::Component {
public:
    // Shown while the video is prepared.
    engine::Ref<engine::GameObject> Reward;
    int RewardValue = 200;
    engine::Ref<engine::GameObject> NoInternetPanel;

    // ---- Run state ----
    int CoinValue = 0;
    bool GiveReward = false;

    void onEnable() override;
    void Get_Coins();
    void Chk_Coins();
};

}  // namespace game
