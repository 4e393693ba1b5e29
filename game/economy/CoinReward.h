#pragma once
// The coin celebration panel: each time it is shown its coins pop up one after another at their
// start points, fly to the counter's icon and vanish, the icon pulses, ten coin sounds play, and
// the counter then shows the wallet the coins went into, as stored when they land (blank before).
// It is shown only for coins the store kept.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"
#include "engine/time/Coroutine.h"

namespace engine {
class AudioSource;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class CoinReward : public engine::Component {
public:
    static inline engine::InstanceSlot<CoinReward> CoinRewardInstance;
    // 0 counts as this many.
    static constexpr int defaultCoins = 10;

    // Its children are the coins; no more of them than initialPos has points.
    engine::Ref<engine::GameObject> pileOfCoins;
    engine::Ref<engine::Text> counter;
    // One start point per coin, beside the coins under the pile.
    std::vector<engine::Ref<engine::RectTransform>> initialPos;
    int coinsAmount = 0;
    engine::Ref<engine::AudioSource> CoinSound;

    void onEnable() override;

    const std::vector<engine::Quat>& initialRotation() const { return initialRotation_.get(); }

private:
    void flyCoin(engine::GameObject& coin, std::size_t i);
    engine::Coroutine countCoins();
    engine::Coroutine coinSounds();

    // Made afresh each time: the coins come in fanned out and turn upright on the way.
    engine::Transient<std::vector<engine::Quat>> initialRotation_;
};

}  // namespace game
