#pragma once
// The level reward panel on a level's success panel: it pays a random level bonus and collection
// bonus the moment it is first shown, and offers a rewarded video that pays the level bonus again
// times the multiplier the spinning needle stands on when the player asks for it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class Animation;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class cashMAnager : public engine::Component {
public:
    // Bonus ranges, upper bounds excluded.
    static constexpr int levelBonusFrom = 200, levelBonusTo = 350;
    static constexpr int collectFrom = 100, collectTo = 160;

    // The new wallet, later the multiplied grant.
    engine::Ref<engine::Text> totalcash;
    // What this panel has paid in all: the bonuses, then each video's grant added.
    engine::Ref<engine::Text> earnedcash;
    engine::Ref<engine::Animation> NeedleAnim;
    // Shown while the video is prepared.
    engine::Ref<engine::GameObject> Reward;
    // Shows the multiplier under the needle.
    engine::Ref<engine::Text> BtnText;
    bool isMainMenu = false;

    // ---- Run state ----
    float desiredNumber = 100;
    int CoinValue = 0;
    bool GiveReward = false;
    int RewardMultiple = 1;

    void onEnable() override;
    void start() override;

    // The needle passes a multiplier.
    void RewardValue(int val);
    // The video button.
    void Get_Coins();
    // The video's reward.
    void Chk_Coins();

    int levelBonus() const { return levelBonus_.get(); }
    int collectCoin() const { return collectCoin_.get(); }

private:
    void showEarned();

    engine::Transient<int, 100> levelBonus_;
    engine::Transient<int> collectCoin_;
    engine::Transient<int> earned_;
};

}  // namespace game
