#pragma once
// A button that doubles the wallet for a watched rewarded video (an empty wallet becomes 100).

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class DoubleReward : public engine::Component {
public:
    static constexpr int fromEmpty = 100;

    // Shown while the video is prepared.
    engine::Ref<engine::GameObject> Reward;
    bool isMainMenu = false;

    // ---- Run state ----
    int CoinValue = 0;
    bool GiveReward = false;

    void onEnable() override;
    void Get_Coins();
    void Chk_Coins();
};

}  // namespace game
