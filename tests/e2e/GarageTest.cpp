// The second menu layout ("Garage"): its pages and shops played through the player's taps, in a
// world set up as the runner sets it up.

#include <gtest/gtest.h>

#include <string>

#include "TappedScene.h"
#include "game/shell/StoredKeys.h"

namespace {

namespace keys = game::keys;

// GoogleTest builds a new fixture for each test, so money or progress a test writes to the store
// before play() is what its scene starts from, and nothing carries over to the next test.
class Garage : public e2e::TappedScene {
protected:
    Garage() : TappedScene("Garage") {}
    // Whether the page (a child of the canvas, by name) is showing.
    bool showing(const std::string& page) const { return shown("Canvas/" + page); }
};

// Level buttons take presses 0.8 s after their page opens.
const char* const toTrainTwo =
    "@f20  tap-object \"Canvas/Front/PLAY\"\n"
    "@f90  tap-object \"Canvas/LevelSelection/Level (1)\"\n"
    "@f120 tap-object \"Canvas/TrainSelection/>\"\n";

// The level tap comes 70 frames after the page is opened at frame 20, about 1.17 s at 60 frames a
// second, which clears the 0.8 s (48 frames) in which level buttons ignore presses.
TEST_F(Garage, ALevelAndAnOwnedTrainLeaveThroughTheLoadingScene) {
    play(
        "@f20  tap-object \"Canvas/Front/PLAY\"\n"
        "@f90  tap-object \"Canvas/LevelSelection/Level (1)\"\n"
        "@f120 tap-object \"Canvas/TrainSelection/PLAY\"\n",
        150);
    EXPECT_EQ(scenes->activeScene(), "Loading");
    EXPECT_EQ(store.getInt(keys::SelectedLevel), 0) << "LEVEL 1 is the career's first level";
    EXPECT_EQ(store.getInt(keys::SelectedTrain), 1);
    EXPECT_EQ(store.getString(keys::TrainUnlocked(1)), "true");
}

// The level buttons turn presses away for 0.8 s: a tap 0.07 s after the page opened goes through
// them and picks nothing, a later one picks the level.
TEST_F(Garage, ATapJustAfterTheLevelPageOpensPicksNoLevel) {
    play(
        "@f20  tap-object \"Canvas/Front/PLAY\"\n"
        "@f25  tap-object \"Canvas/LevelSelection/Level (1)\"\n"
        "@f90  tap-object \"Canvas/LevelSelection/Level (1)\"\n",
        40);
    EXPECT_TRUE(showing("LevelSelection"));
    EXPECT_FALSE(showing("TrainSelection"));
    EXPECT_FALSE(store.hasKey(keys::SelectedLevel));
    steps(60);
    EXPECT_TRUE(showing("TrainSelection"));
    EXPECT_EQ(store.getInt(keys::SelectedLevel), 0);
}

// The level page reopens at frame 160 and Level (2) is tapped 80 frames later. A tap within the
// first 48 frames would be ignored anyway, and the test would then pass without proving the lock.
TEST_F(Garage, ALockedLevelOrALockedTrainGoesNowhere) {
    play(std::string(toTrainTwo) +
             "@f150 tap-object \"Canvas/TrainSelection/PLAY\"\n"
             "@f160 tap-object \"Canvas/TrainSelection/BACK\"\n"
             "@f240 tap-object \"Canvas/LevelSelection/Level (2)\"\n",
         260);
    EXPECT_TRUE(world.log().contains("Locked"));
    // Paging to train 2 with > already showed it in the shop, so this also proves that looking at
    // a train does not select it.
    EXPECT_EQ(store.getInt(keys::SelectedTrain), 1) << "the locked train 2 was not chosen";
    EXPECT_TRUE(showing("LevelSelection")) << "back from the shop, and level 2 is not open";
    EXPECT_EQ(store.getInt(keys::SelectedLevel), 0);
    EXPECT_EQ(scenes->activeScene(), "Garage");
}

TEST_F(Garage, BuyingWithTooLittleMoneyShowsTheNotEnoughMoneyPageAndChargesNothing) {
    store.setInt(keys::TotalMoney, 400);  // train 2 costs 500
    play(std::string(toTrainTwo) + "@f150 tap-object \"Canvas/TrainSelection/BUY\"\n", 170);
    EXPECT_TRUE(showing("NotEnoughMoney"));
    EXPECT_FALSE(showing("TrainSelection"));
    EXPECT_EQ(store.getInt(keys::TotalMoney), 400);
    // The key must be absent altogether: a refused purchase writes no entry.
    EXPECT_FALSE(store.hasKey(keys::TrainUnlocked(2)));
}

TEST_F(Garage, ABoughtTrainIsPaidOnceAndPlayed) {
    // The sum covers two purchases at 500, so a second charge by the tap at frame 160 would go
    // through and leave 200 instead of 700.
    store.setInt(keys::TotalMoney, 1200);
    play(std::string(toTrainTwo) +
             "@f150 tap-object \"Canvas/TrainSelection/BUY\"\n"
             "@f160 tap 1120 160\n"  // where BUY stood: hidden once the train is owned
             "@f170 tap-object \"Canvas/TrainSelection/PLAY\"\n",
         190);
    EXPECT_EQ(store.getInt(keys::TotalMoney), 700);
    EXPECT_EQ(store.getString(keys::TrainUnlocked(2)), "true");
    EXPECT_EQ(store.getInt(keys::SelectedTrain), 2);
    EXPECT_EQ(scenes->activeScene(), "Loading");
}

// The first 70 frames stop between the BUY tap at 60 and the OK tap at 80, so the poor page can be
// seen open. The 20 steps after that carry the run to frame 90, past OK.
TEST_F(Garage, TheCarShopOpensFromTheFrontAndItsPoorPageLeadsBackThere) {
    play(
        "@f20  tap-object \"Canvas/Front/CARS\"\n"
        "@f40  tap-object \"Canvas/CarSelection/>\"\n"
        "@f50  tap-object \"Canvas/CarSelection/>\"\n"  // car 3: for sale
        "@f60  tap-object \"Canvas/CarSelection/BUY\"\n"
        "@f80  tap-object \"Canvas/NotEnoughMoney/Card/OK\"\n",
        70);
    EXPECT_FALSE(showing("Front"));
    EXPECT_TRUE(showing("NotEnoughMoney"));
    EXPECT_TRUE(showing("CarSelection")) << "the page shows over the shop";
    steps(20);
    EXPECT_TRUE(showing("Front"));
    EXPECT_FALSE(showing("CarSelection"));
    EXPECT_FALSE(showing("NotEnoughMoney"));
}

TEST_F(Garage, IsReachedFromTheMainMenuAndLeadsBackToIt) {
    play(
        "@f20  tap-object \"Canvas/MainMenuCanvas/GARAGE\"\n"
        "scene Garage\n"
        "@f420 tap-object \"Canvas/Front/MAIN MENU\"\n",
        410, "MainMenu");
    EXPECT_EQ(scenes->activeScene(), "Garage") << "after the 6 s loading bar";
    // This runs from frame 410 to 800. The MAIN MENU tap comes at 420 and a 6 s loading bar takes
    // 360 frames, so the menu is due at about 780.
    steps(6 * 60 + 30);
    EXPECT_EQ(scenes->activeScene(), "MainMenu");
}

}  // namespace
