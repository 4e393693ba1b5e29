/*
 * Plays the coin celebration on a small panel and checks where the coins go, when the counter
 * shows the stored wallet, and which setups the component's rules reject. Celebration wires up an
 * inactive panel; activating it starts the animation, and AdService moves time forward and holds
 * the store.
 */
#include "game/economy/CoinReward.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/StoredKeys.h"
#include "support/AdService.h"

namespace {

using game::CoinReward;
using testsupport::AdService;

// Coins and start points are paired by index, so the constructor adds one of each per turn, the
// starts 40 apart.
struct Celebration {
    explicit Celebration(engine::World& world, int coins) {
        engine::Tweens::install(world);
        engine::Audio::install(world, engine::AudioBackend::Silent);
        root = &world.create("CoinPanel");
        root->setActive(false);
        engine::GameObject& wallet = root->addChild("Wallet");
        icon = &wallet.addChild("Icon");
        celebration = &root->addComponent<CoinReward>();
        celebration->counter = &wallet.addChild("Counter").addComponent<engine::Text>();
        celebration->pileOfCoins = &root->addChild("Pile");
        for (int i = 0; i < coins; ++i) {
            auto& start = root->addChild("Start" + std::to_string(i)).addComponent<engine::RectTransform>();
            start.anchoredPosition = {float(40 * i), -200};
            celebration->initialPos.push_back(&start);
            celebration->pileOfCoins->addChild("Coin" + std::to_string(i))
                .addComponent<engine::RectTransform>();
        }
        celebration->CoinSound = &root->addComponent<engine::AudioSource>();
    }
    // Relies on the pile having only coins as children, in the order they were made.
    engine::RectTransform& coin(int i) const {
        return *celebration->pileOfCoins->children()[std::size_t(i)]->getComponent<engine::RectTransform>();
    }
    // These objects belong to the world passed in, so a Celebration must not be used after that
    // world is gone.
    engine::GameObject *root, *icon;
    CoinReward* celebration;
};

TEST(CoinReward, CoinsPopUpAtTheirStartsFlyToTheCounterAndVanish) {
    AdService service;
    Celebration c(service.world, 4);
    c.root->setActive(true);
    EXPECT_EQ(CoinReward::CoinRewardInstance, c.celebration);
    EXPECT_EQ(c.celebration->coinsAmount, CoinReward::defaultCoins) << "0 counts as ten";
    // An amount of 0 becomes ten even though the pile holds four coins, so ten rotations are kept.
    EXPECT_EQ(c.celebration->initialRotation().size(), 10u);
    EXPECT_EQ(c.coin(2).anchoredPosition, engine::Vec2(80, -200));
    EXPECT_EQ(c.coin(2).transform().localScale, engine::Vec3(0, 0, 0));
    service.run(0.55);
    EXPECT_NEAR(c.coin(0).transform().localScale.x, 1, 0.01f);
    // At 2.55 seconds in total, the coins have reached the counter and shrunk away.
    service.run(2.0);
    EXPECT_EQ(c.coin(3).anchoredPosition, engine::Vec2(0, 0));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(c.coin(i).transform().localScale.x, 0, 0.01f) << i;
    EXPECT_NEAR(c.icon->transform.localScale.x, 1, 0.11f) << "the icon pulsed and came back";
}

TEST(CoinReward, TheCounterShowsTheWalletTwoSecondsOfRealTimeLaterAfterTheCoinSounds) {
    AdService service;
    service.store.setInt(game::keys::Coins, 640);
    Celebration c(service.world, 3);
    c.root->setActive(true);
    // 1.9 and then 2.1 seconds bracket the two-second wait.
    service.run(1.9);
    EXPECT_EQ(c.celebration->counter->text, "");
    service.run(0.2);
    EXPECT_EQ(c.celebration->counter->text, "640");

    // Shown again, it shows no earlier wallet before its own coins land.
    c.root->setActive(false);
    service.store.setInt(game::keys::Coins, 890);
    c.root->setActive(true);
    EXPECT_EQ(c.celebration->counter->text, "");
    service.run(2.1);
    EXPECT_EQ(c.celebration->counter->text, "890");
}

// Three coins with two start points break the rule on initialPos, while the amount of 0 still
// passes. An amount of 2 is then below the three coins as well, so coinsAmount joins the list
// after it.
TEST(CoinReward, APileWithMoreCoinsThanStartPointsIsRefused) {
    AdService service;
    Celebration c(service.world, 3);
    c.celebration->initialPos.pop_back();
    const auto broken = [&] {
        engine::RuleReport report;
        c.celebration->type().check(*c.celebration, report);
        std::vector<std::string> fields;
        for (const auto& f : report.failures) fields.push_back(f.field);
        return fields;
    };
    EXPECT_EQ(broken(), std::vector<std::string>{"initialPos"});
    c.celebration->coinsAmount = 2;
    EXPECT_EQ(broken(), (std::vector<std::string>{"initialPos", "coinsAmount"}));
}

}  // namespace
