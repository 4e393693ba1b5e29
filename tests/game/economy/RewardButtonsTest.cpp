// The buttons that pay coins for a rewarded video, and the balance label.

#include <gtest/gtest.h>

#include <tuple>

#include "engine/ui/Text.h"
#include "game/economy/CoinsReward.h"
#include "game/economy/DoubleReward.h"
#include "game/economy/ShowScore.h"
#include "game/economy/my_WA.h"
#include "game/economy/new_AD_Call.h"
#include "game/shell/StoredKeys.h"
#include "support/AdService.h"
#include "support/StoreFaultPlan.h"

namespace {

using testsupport::AdService;
namespace keys = game::keys;

// A button on a panel, with its waiting panel; the service is up.
template <class Button>
struct OnPanel {
    // Brings the service up before the panel exists, then wires the button while the panel is
    // hidden, so that its first showing finds Reward set. Button can be any component with Reward
    // and Get_Coins; the doubling helper also reads CoinValue.
    explicit OnPanel(AdService& service) : service(service) {
        // CoinPanel is handed over during start and begins hidden, so finding it active later
        // means that a grant showed it.
        service.start([](game::AdmobAdsManager& ads) {
            ads.CoinPanel = &ads.gameObject().addChild("CoinPanel");
            ads.CoinPanel->setActive(false);
        });
        service.runUntilInitialised();
        root = &service.world.create("Panel");
        root->setActive(false);
        waiting = &root->addChild("Waiting");
        waiting->setActive(false);
        button = &root->addComponent<Button>();
        button->Reward = waiting;
        root->setActive(true);
    }
    // Presses the button and waits for the video to end.
    void watch() {
        button->Get_Coins();
        // After 6.1 seconds the video is running, and 5 more bring its end and the reward, 11.1 in
        // total.
        service.run(6.1);
        service.run(5);
    }
    AdService& service;
    engine::GameObject *root, *waiting;
    Button* button;
};

TEST(CoinsReward, AWatchedVideoPaysItsAmountAndShowsTheCoinPanel) {
    AdService service;
    OnPanel<game::CoinsReward> coins(service);
    coins.button->RewardValue = 250;
    service.store.setInt(keys::Coins, 40);
    coins.watch();
    // 40 in the wallet plus the 250 of RewardValue.
    EXPECT_EQ(service.store.getInt(keys::Coins), 290);
    EXPECT_EQ(coins.button->CoinValue, 290);
    EXPECT_TRUE(service.ads->CoinPanel->activeSelf());
}

TEST(CoinsReward, AGrantTheStoreCouldNotKeepShowsNoCelebration) {
    AdService service;
    OnPanel<game::CoinsReward> coins(service);
    coins.button->RewardValue = 250;
    service.store.setInt(keys::Coins, 40);
    // Fails from the first store step onward, so a retry of the grant could not succeed either.
    testsupport::StoreFaultPlan full(1, testsupport::StoreFaultPlan::Action::FailOnward);
    service.store.setFaults(&full);
    coins.watch();
    service.store.setFaults(nullptr);
    // Without this check the test would also pass if no reward had arrived and the store had never
    // been touched.
    EXPECT_GE(full.steps(), 1) << "the grant was tried";
    EXPECT_EQ(service.store.getInt(keys::Coins), 40);
    // The button must report the balance that was kept, 40, and not the 290 it would have reached.
    EXPECT_EQ(coins.button->CoinValue, 40);
    EXPECT_FALSE(service.ads->CoinPanel->activeSelf());
}

TEST(CoinsReward, OfflineItShowsItsPanelAndAsksForNoVideo) {
    AdService service;
    OnPanel<game::CoinsReward> coins(service);
    engine::GameObject& offline = service.world.create("NoInternet");
    offline.setActive(false);
    coins.button->NoInternetPanel = &offline;
    // The connection drops only after the service is up, so it is the press itself that has to
    // notice it.
    service.platform->setReachability(engine::NetworkReachability::NotReachable);
    coins.button->Get_Coins();
    EXPECT_TRUE(offline.activeSelf());
    EXPECT_FALSE(coins.waiting->activeSelf());
    EXPECT_FALSE(coins.button->GiveReward);
}

TEST(CoinsReward, AVideoForAnotherButtonOrAfterTheButtonWasShownAgainPaysNothing) {
    AdService service;
    OnPanel<game::CoinsReward> coins(service);
    service.store.setInt(keys::Coins, 40);
    coins.button->Get_Coins();
    // Hiding and showing the panel between the press and the reward drops the button's claim,
    // although the video still runs on.
    coins.root->setActive(false);
    coins.root->setActive(true);
    // Slightly longer than the 11.1 seconds a full video takes, so the reward has had time to
    // come.
    service.run(11.2);
    EXPECT_EQ(service.store.getInt(keys::Coins), 40);
}

// The wallet, and what the button says it became, after a doubling video watched with `before`.
template <class Button>
std::pair<int, int> doubled(int before) {
    // A fresh service for each call keeps one row's wallet out of the next.
    AdService service;
    OnPanel<Button> doubling(service);
    service.store.setInt(keys::Coins, before);
    doubling.watch();
    return {service.store.getInt(keys::Coins), doubling.button->CoinValue};
}

TEST(DoubleReward, BothDoublingPlacementsDoubleTheWalletButOnlyTheButtonFillsAnEmptyOne) {
    // Each row holds the wallet before, then the result through DoubleReward and through
    // new_AD_Call. An empty wallet becomes 100 with the first and stays 0 with the second; 40
    // becomes 80 with both.
    for (const auto& [before, button, placement] : {std::tuple{0, 100, 0}, {40, 80, 80}, {250, 500, 500}}) {
        EXPECT_EQ(doubled<game::DoubleReward>(before), std::pair(button, button)) << before;
        EXPECT_EQ(doubled<game::new_AD_Call>(before), std::pair(placement, placement)) << before;
    }
}

TEST(my_WA, PaysAHundred) {
    AdService service;
    service.store.setInt(keys::Coins, 5);
    // The pay is made within the call: the service is not started here and no time passes before
    // the wallet is read.
    service.world.create("Reward").addComponent<game::my_WA>().Watch_Now();
    EXPECT_EQ(service.store.getInt(keys::Coins), 105);
}

TEST(ShowScore, ShowsTheWalletWhenShownAndEverySecondOfRealTime) {
    AdService service;
    service.store.setInt(keys::Coins, 10);
    engine::GameObject& label = service.world.create("Balance");
    // Hidden until scoreTxt is set, as the first showing already writes the balance.
    label.setActive(false);
    auto& score = label.addComponent<game::ShowScore>();
    score.scoreTxt = &label.addComponent<engine::Text>();
    label.setActive(true);
    EXPECT_EQ(score.scoreTxt->text, "10");
    service.store.setInt(keys::Coins, 20);
    // With game time stopped, a refresh can only come from a real-time clock.
    service.world.time().setTimeScale(0);
    service.run(0.9);
    EXPECT_EQ(score.scoreTxt->text, "10");
    // 0.9 seconds were too few for a refresh; 0.9 + 0.2 = 1.1 passes the one-second mark.
    service.run(0.2);
    EXPECT_EQ(score.scoreTxt->text, "20");
}

}  // namespace
