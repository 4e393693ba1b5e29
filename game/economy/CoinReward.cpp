/*
 * Plays the celebration for coins that are already in the wallet; nothing here changes the
 * balance. Enabling the object works out a fan of starting angles, resets each coin of the pile
 * and queues its tweens, then starts a coroutine for the sounds and the counter. The tweens and
 * the coroutine are not linked and agree only through their delays, so a change to one timing
 * calls for a look at the others.
 */
#include "game/economy/CoinReward.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/shell/StoredKeys.h"

namespace game {

namespace {
constexpr float betweenCoins = 0.1f;
constexpr float fanDegrees = 24;
}  // namespace

void CoinReward::onEnable() {
    // Zero stands for "not set", and the default is written back into the field.
    if (coinsAmount == 0) coinsAmount = defaultCoins;
    auto& rotations = initialRotation_.get();
    rotations.clear();
    // Centres the fan on zero: 5 coins have their middle at 2 and get -48, -24, 0, 24 and 48
    // degrees.
    const float middle = float(coinsAmount - 1) / 2;
    for (int i = 0; i < coinsAmount; ++i)
        rotations.push_back(engine::quatFromEuler({0, 0, (float(i) - middle) * fanDegrees}));
    CoinRewardInstance = this;
    // Blank until the coins land: the wallet an earlier celebration showed is not this one's.
    if (counter) counter->text.clear();
    if (!pileOfCoins) return;
    pileOfCoins->setActive(true);
    const auto& coins = pileOfCoins->children();
    // A coin needs both a start point and an angle; one without either is left as it stands.
    for (std::size_t i = 0; i < coins.size(); ++i)
        if (i < initialPos.size() && i < rotations.size()) flyCoin(*coins[i], i);
    startCoroutine(countCoins());
}

void CoinReward::flyCoin(engine::GameObject& coin, std::size_t i) {
    auto& tweens = require<engine::Tweens>();
    const float d = betweenCoins * float(i);
    // Tweens left from an earlier showing would fight the reset values below.
    tweens.kill(coin);
    if (auto* rect = coin.getComponent<engine::RectTransform>(); rect && initialPos[i]) {
        rect->setAnchoredPosition(initialPos[i]->anchoredPosition);
        engine::tweenAnchorPos(tweens, *rect, {0, 0}, 0.8f).setDelay(d + 0.5f).setEase(engine::Ease::InBack);
    }
    // Start values are set directly, because the delayed tweens do not begin at once.
    coin.transform.localRotation = initialRotation_.get()[i];
    coin.transform.localScale = {0, 0, 0};
    tweens.scale(coin.transform, 1.0f, 0.3f).setDelay(d).setEase(engine::Ease::OutBack);
    tweens.localRotate(coin.transform, {0, 0, 0}, 0.5f).setDelay(d + 0.5f).setEase(engine::Ease::Flash);
    // Must come after the flight. Coin 3 has d = 0.3: it grows from 0.3 s, flies from 0.8 to 1.6 s
    // and shrinks from 1.8 s.
    tweens.scale(coin.transform, 0.0f, 0.3f).setDelay(d + 1.5f).setEase(engine::Ease::OutBack);
    // The counter's icon pulses as the coins arrive.
    engine::GameObject* label = counter ? counter->gameObject().parent() : nullptr;
    // Ten alternating loops of 0.1 s last from 1.2 to 2.2 s, and the even number brings the icon
    // back to its own size.
    if (label && !label->children().empty())
        tweens.scale(label->children().front()->transform, 1.1f, 0.1f)
            .setDelay(1.2f)
            .setLoops(10, engine::LoopType::Yoyo)
            .setEase(engine::Ease::InOutSine);
}

engine::Coroutine CoinReward::countCoins() {
    co_await engine::realSeconds(1);
    // Started without being awaited, so the sounds play during the second wait and do not delay
    // the counter.
    startCoroutine(coinSounds());
    co_await engine::realSeconds(1);
    // The coins went into the wallet: the counter shows it as it is now.
    if (counter) counter->text = std::to_string(storeOf(*this).getInt(keys::Coins));
}

engine::Coroutine CoinReward::coinSounds() {
    for (int i = 0; i < 10; ++i) {
        co_await engine::seconds(0.1);
        if (CoinSound) CoinSound->play();
    }
}

TRACKSIDE_COMPONENT(CoinReward) {
    t.field("pileOfCoins", &CoinReward::pileOfCoins);
    t.field("counter", &CoinReward::counter);
    t.field("initialPos", &CoinReward::initialPos);
    t.field("coinsAmount", &CoinReward::coinsAmount);
    t.field("CoinSound", &CoinReward::CoinSound);
    t.rule([](const CoinReward& c, engine::RuleReport& r) {
        // Returns at once, as the checks below read the pile's children.
        if (!c.pileOfCoins) return r.fail("pileOfCoins", "must name the pile of coins");
        const std::size_t coins = c.pileOfCoins->children().size();
        // Makes the same substitution for zero as onEnable, so the check sees the number of angles
        // that will really be built.
        const std::size_t rotations =
            std::size_t(c.coinsAmount == 0 ? CoinReward::defaultCoins : c.coinsAmount);
        if (coins > c.initialPos.size())
            r.fail("initialPos",
                   "must hold a start point for each of the " + std::to_string(coins) + " coins");
        if (coins > rotations)
            r.fail("coinsAmount", "must be at least the " + std::to_string(coins) + " coins of the pile");
    });
}

}  // namespace game
