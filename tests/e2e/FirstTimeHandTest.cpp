// The first-time tutorial's pointing hand on the main menu's front page: a new player sees it at
// PLAY until a career level has begun, which stores "FirstTime" = 1 on its own.

#include <gtest/gtest.h>

#include "TappedScene.h"
#include "game/shell/StoredKeys.h"
#include "support/StoreFaultPlan.h"

namespace {

class FirstTimeHand : public e2e::TappedScene {
protected:
    FirstTimeHand() : TappedScene("MainMenu") {}
    static constexpr const char* hand = "Canvas/MainMenuCanvas/FirstTimeHands/Hand";
};

TEST_F(FirstTimeHand, PointsAtPlayUntilTheFirstLevelHasBegun) {
    play("", 10);
    EXPECT_TRUE(shown(hand)) << "a new player";
    EXPECT_TRUE(shown(std::string(hand) + "/Finger")) << "a hand, with its pointing finger";

    store.setInt(game::keys::SelectedTrain, 1);
    ASSERT_TRUE(scenes->loadNow("GamePlay"));
    steps(1);
    EXPECT_EQ(store.getInt(game::keys::FirstTime), 0) << "not as the level loads";
    steps(600);
    EXPECT_EQ(store.getInt(game::keys::FirstTime), 1) << "once the level has begun";

    ASSERT_TRUE(scenes->loadNow("MainMenu"));
    steps(10);
    EXPECT_FALSE(shown(hand));
}

// Marking the tutorial seen is a store write of its own, whatever the level was entered by.
TEST_F(FirstTimeHand, ALevelMarksItSeenInOneWriteOfItsOwn) {
    store.setInt(game::keys::SelectedTrain, 1);
    store.setInt(game::keys::SelectedLevel, 2);
    testsupport::StoreFaultPlan counting;
    store.setFaults(&counting);
    play("", 120, "GamePlay");
    store.setFaults(nullptr);
    EXPECT_EQ(store.getInt(game::keys::FirstTime), 1);
    EXPECT_EQ(counting.commits(), 1);
    store.setFaults(&counting);
    ASSERT_TRUE(scenes->loadNow("GamePlay"));
    steps(120);
    store.setFaults(nullptr);
    EXPECT_EQ(counting.commits(), 1) << "a level writes nothing once it is seen";
}

}  // namespace
