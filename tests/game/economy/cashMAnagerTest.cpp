/*
 * Exercises the reward panel shown after a won level, with its cash bonuses, multiplier needle and
 * countdown. Showing the panel pays two random bonuses into the Coins wallet. The needle hands its
 * multiplier to the panel through the countdown component, and the video button first stops the
 * countdown and then asks for the video, whose reward is the level bonus times that multiplier.
 * The countdown presses the same button when it runs out. GiveReward marks a claim that is still
 * open, and showing the panel again clears it.
 */
#include "game/economy/cashMAnager.h"

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/SetRewardValue.h"
#include "game/shell/StoredKeys.h"
#include "support/AdService.h"

namespace {

using game::cashMAnager;
using game::SetRewardValue;
using testsupport::AdService;
namespace keys = game::keys;

// The reward panel of a success panel: labels, the needle with its countdown and the video button.
struct RewardPanel {
    // Builds the panel hidden and leaves showing it to the test, because showing pays the bonuses
    // and starts the countdown. A test can therefore set the seed, the wallet and the service
    // first.
    explicit RewardPanel(engine::World& world) {
        root = &world.create("LevelSucces");
        root->setActive(false);
        waiting = &root->addChild("Waiting");
        waiting->setActive(false);
        panel = &root->addComponent<cashMAnager>();
        panel->totalcash = &root->addChild("Total").addComponent<engine::Text>();
        panel->earnedcash = &root->addChild("Earned").addComponent<engine::Text>();
        panel->BtnText = &root->addChild("Multiplier").addComponent<engine::Text>();
        panel->Reward = waiting;
        engine::GameObject& needle = root->addChild("Needle");
        panel->NeedleAnim = &needle.addComponent<engine::Animation>();
        countdown = &needle.addComponent<SetRewardValue>();
        countdown->cashM = panel;
        countdown->TimeText = &root->addChild("Seconds").addComponent<engine::Text>();
        countdown->FillerImage = &root->addChild("Ring").addComponent<engine::Image>();
        button = &root->addChild("Watch").addComponent<engine::Button>();
        // The order counts: AdClick stops the countdown before Get_Coins asks for the video, so
        // the countdown cannot press the button a second time.
        button->onClick = {{countdown, "AdClick", {}}, {panel, "Get_Coins", {}}};
        // The countdown needs the button itself, so that running out goes through the same two
        // actions as a press by the player.
        countdown->AdBtn = button;
    }
    engine::GameObject *root, *waiting;
    cashMAnager* panel;
    SetRewardValue* countdown;
    engine::Button* button;
};

TEST(cashMAnager, ShowingThePanelPaysBothBonusesAtOnce) {
    // Forty seeds try the random ranges at many points, while a failure can still be repeated from
    // its seed.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        AdService service;
        service.world.random().setSeed(seed);
        service.store.setInt(keys::Coins, 1000);
        RewardPanel reward(service.world);
        reward.root->setActive(true);
        service.step(1);
        const cashMAnager& p = *reward.panel;
        EXPECT_GE(p.levelBonus(), 200);
        EXPECT_LT(p.levelBonus(), 350);
        EXPECT_GE(p.collectCoin(), 100);
        EXPECT_LT(p.collectCoin(), 160);
        // Taking off the 1000 set beforehand leaves what this one showing paid.
        const int paid = service.store.getInt(keys::Coins) - 1000;
        EXPECT_EQ(paid, p.levelBonus() + p.collectCoin());
        EXPECT_GE(paid, 300);
        // The upper bounds are exclusive, so the largest pay is 349 + 159 = 508 and the smallest
        // 200 + 100 = 300.
        EXPECT_LE(paid, 508);
        // The video multiplies desiredNumber, which starts as the level bonus alone, without the
        // collected coins.
        EXPECT_EQ(p.desiredNumber, float(p.levelBonus()));
        EXPECT_EQ(p.totalcash->text, std::to_string(1000 + paid));
        EXPECT_EQ(p.earnedcash->text, "+" + std::to_string(paid));
        EXPECT_EQ(p.CoinValue, 1000) << "the wallet as the panel was shown";
    }
}

TEST(cashMAnager, AWatchedVideoPaysTheLevelBonusTimesTheMultiplierTheNeedleStoppedOn) {
    AdService service;
    service.start();
    service.runUntilInitialised();
    RewardPanel reward(service.world);
    reward.root->setActive(true);
    service.step(1);
    // Replaces the random bonus with a known one, so that the payout can be stated exactly.
    reward.panel->desiredNumber = 250;
    reward.countdown->SetValue(3);
    EXPECT_EQ(reward.panel->BtnText->text, "3X");
    // Read after the showing has paid its bonuses, leaving the video's pay as the only difference.
    const int before = service.store.getInt(keys::Coins);
    reward.button->performAllClickActions();
    // The needle is halted from the press until the reward has been given, which fixes the
    // multiplier at 3.
    EXPECT_FALSE(reward.panel->NeedleAnim->enabled());
    EXPECT_TRUE(reward.waiting->activeSelf());
    // The needle is still; what it would pass now does not count.
    reward.countdown->SetValue(5);
    reward.panel->RewardValue(3);
    service.run(6.1);
    EXPECT_FALSE(reward.waiting->activeSelf());
    service.run(5);
    // 250 times 3 gives 750; had the later 5 counted, it would have been 1250.
    EXPECT_EQ(service.store.getInt(keys::Coins), before + 750);
    EXPECT_EQ(reward.panel->totalcash->text, "750");
    EXPECT_EQ(reward.panel->CoinValue, 750);
    EXPECT_TRUE(reward.panel->NeedleAnim->enabled());
    EXPECT_FALSE(reward.panel->GiveReward);
}

TEST(cashMAnager, ARewardAfterThePanelWasShownAgainGrantsNothing) {
    AdService service;
    RewardPanel reward(service.world);
    reward.root->setActive(true);
    service.step(1);
    // Sets the claim directly instead of playing a video, which puts the panel in the state of one
    // waiting for its reward.
    reward.panel->GiveReward = true;
    reward.root->setActive(false);
    reward.root->setActive(true);
    // Taken after the second showing, so that coins paid by the showing itself are not mistaken
    // for a grant by Chk_Coins.
    const int before = service.store.getInt(keys::Coins);
    reward.panel->Chk_Coins();
    EXPECT_EQ(service.store.getInt(keys::Coins), before);
}

TEST(SetRewardValue, TheCountdownShowsWholeSecondsAndPressesTheButtonAfterSevenSeconds) {
    AdService service;
    RewardPanel reward(service.world);
    reward.root->setActive(true);
    std::vector<std::string> shown;
    // Seven seconds at 60 frames each, plus 5 frames to get past the end: 425 in all.
    for (int frame = 0; frame < 7 * 60 + 5; ++frame) {
        service.step(1);
        // Records a text only when it changes, so the list reveals a skipped second as well as one
        // shown out of order.
        if (shown.empty() || shown.back() != reward.countdown->TimeText->text)
            shown.push_back(reward.countdown->TimeText->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_TRUE(reward.countdown->clicked());
    EXPECT_FALSE(reward.countdown->TimeText->gameObject().activeSelf());
    // Get_Coins is the button's second action, so an open claim proves that the countdown pressed
    // the button and did more than stop itself.
    EXPECT_TRUE(reward.panel->GiveReward) << "the video button was pressed";
    EXPECT_TRUE(reward.waiting->activeSelf());
}

TEST(SetRewardValue, AnAnswerFirstStopsItAndShowingItAgainStartsItAfresh) {
    AdService service;
    RewardPanel reward(service.world);
    reward.root->setActive(true);
    service.run(3);
    reward.countdown->AdClick();
    // 3 + 6 = 9 seconds is beyond the seven, so a countdown still running would have pressed the
    // button by now.
    service.run(6);
    EXPECT_FALSE(reward.panel->GiveReward);
    // Stopped after 3 of its 7 seconds, it keeps the remaining 4; the tolerance allows for whole
    // frames.
    EXPECT_NEAR(reward.countdown->TimeToClick, 4, 0.05f);
    reward.root->setActive(false);
    reward.root->setActive(true);
    EXPECT_FLOAT_EQ(reward.countdown->TimeToClick, 7);
    EXPECT_TRUE(reward.countdown->TimeText->gameObject().activeSelf());
}

}  // namespace
