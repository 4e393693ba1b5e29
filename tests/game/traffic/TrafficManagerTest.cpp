// The traffic level controller: the vehicle feed and its draw bag, the trains it starts, the count,
// the completed and failed sequences with their panels, the junction offer, pause, Next and the
// tutorial hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TrafficScene.h"
#include "game/economy/LevelSelection.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/StoredKeys.h"
#include "support/CaseName.h"

namespace {

namespace keys = game::keys;
using game::SpawnPoint;

// Checks the traffic controller by calling its operations directly or by stepping a whole scene at
// 60 frames per second, then reading its counters, panels, log lines and stored keys. Tests that
// never step the world see only the feeds and draws they ask for, while the others run one frame
// first so the level is set up before they act. Two parameterised suites cover the end panel and
// the Next button, and build a scene inside the test body instead of using this fixture.
class TrafficLevel : public ::testing::Test {
protected:
    // Both values are static and outlive the scene, so a level chosen by one test would otherwise
    // carry over into the next one.
    void TearDown() override {
        game::LevelSelection::CurrentTrafficLevel = 0;
        game::MainMenuHandler::GoToModeSelection = false;
    }
    game::TrafficManager& level() { return *scene.level; }
    bool logged(const std::string& line) { return scene.world.log().contains(line); }
    // Counts lines whose whole text matches, which lets a test tell a sequence that ran once from
    // one that ran twice.
    int times(const std::string& line) {
        const auto& lines = scene.world.log().lines();
        return int(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == line; }));
    }
    std::size_t pendingFeeds() { return scene.world.scheduler().pendingInvokes(scene.level); }

    testsupport::TrafficScene scene;
};

// ---- The feed and its bag ----

TEST_F(TrafficLevel, TheFirstFeedOnlyFillsTheBagAndTheNextOnePlacesAVehicle) {
    // The bag starts empty, and a call that finds nothing to draw refills it and returns without
    // placing a vehicle. With three entry points the bag goes from 0 to 3 here, and to 2 on the
    // next call.
    level().SpawnCar();
    EXPECT_EQ(scene.vehiclesOnTheRoad(), 0);
    EXPECT_EQ(level().TotalCarsInScene, 0);
    ASSERT_EQ(level().P.size(), scene.all.size()) << "the bag holds every entry point";
    EXPECT_EQ(pendingFeeds(), 0u) << "an empty draw arranges no further call";

    level().SpawnCar();
    EXPECT_EQ(scene.vehiclesOnTheRoad(), 1);
    EXPECT_EQ(level().TotalCarsInScene, 1);
    EXPECT_EQ(level().P.size(), scene.all.size() - 1);
    EXPECT_TRUE(scene.vehicles[0]->gameObject().activeSelf()) << "the pool hands out its vehicles in order";
    EXPECT_EQ(pendingFeeds(), 2u) << "another feed after 1 s and one after 5 s";
}

TEST_F(TrafficLevel, SimpleTrafficDrawsOnlyFromTheStraightRoad) {
    level().Levels[0].SimpleTraffic = true;
    std::set<const SpawnPoint*> drawn;
    // A draw can come back null, so only real points are collected, and twelve calls leave room
    // for several rounds of the two straight points.
    for (int i = 0; i < 12; ++i)
        if (const SpawnPoint* point = level().GetStraightPath()) drawn.insert(point);
    EXPECT_EQ(drawn, std::set<const SpawnPoint*>(scene.straight.begin(), scene.straight.end()));
}

// Worked through with three points: the first call fills the bag, two calls draw different points,
// and the next finds one entry left, returns null and adds all three again. The bag then holds 1 +
// 3 = 4 entries, so one point is in it twice.
TEST_F(TrafficLevel, EachEntryPointIsDrawnOncePerCycleAndTheLastOneWaitsForTheNext) {
    level().GetAllPath();  // fills the bag
    std::vector<const SpawnPoint*> cycle;
    while (const SpawnPoint* point = level().GetAllPath()) cycle.push_back(point);
    // The entry left in the bag is never drawn; the cycle ends with a refill that draws nothing.
    ASSERT_EQ(cycle.size(), scene.all.size() - 1);
    EXPECT_EQ(std::set<const SpawnPoint*>(cycle.begin(), cycle.end()).size(), cycle.size());
    EXPECT_EQ(level().P.size(), scene.all.size() + 1) << "the remaining entry stays in the bag";
}

TEST_F(TrafficLevel, AnOccupiedEntryPointLeavesTheCycleAndAnotherIsDrawn) {
    scene.all[0]->isOccupied = true;
    scene.all[1]->isOccupied = true;
    level().GetAllPath();
    // Only the third point is free; the last of the bag (the third) is never drawn, so this
    // cycle draws nothing at all once the two occupied points have been taken out.
    EXPECT_EQ(level().GetAllPath(), nullptr);
    // Taking occupied points out must not leave empty entries behind in the bag.
    for (const auto& point : level().P) EXPECT_NE(point.get(), nullptr);
    // The freed point has already left the cycle, so it can come back only through a refill; hence
    // the many draws. Entry 1 stays occupied throughout as the counterexample.
    scene.all[0]->isOccupied = false;
    std::set<const SpawnPoint*> drawn;
    for (int i = 0; i < 20; ++i)
        if (const SpawnPoint* point = level().GetAllPath()) drawn.insert(point);
    EXPECT_FALSE(drawn.count(scene.all[1])) << "an occupied point is never handed out";
    EXPECT_TRUE(drawn.count(scene.all[0]));
}

TEST_F(TrafficLevel, AFullRoadUsesUpEntryPointsButPlacesNothingAndArrangesNoMoreFeeds) {
    level().MaxCarsAtTime = 2;
    // The count is set by hand while the whole pool is still free, so the limit is the only thing
    // that can stop a placement.
    level().TotalCarsInScene = 2;
    level().SpawnCar();
    const std::size_t bag = level().P.size();
    level().SpawnCar();
    EXPECT_EQ(level().P.size(), bag - 1) << "the drawn point is used up all the same";
    EXPECT_EQ(scene.vehiclesOnTheRoad(), 0);
    EXPECT_EQ(level().TotalCarsInScene, 2);
    EXPECT_EQ(pendingFeeds(), 0u);
}

TEST_F(TrafficLevel, AVehicleStillOnTheRoadIsNotTakenAgainWhenTheQueueComesRoundToIt) {
    constexpr int pool = testsupport::TrafficScene::vehicleCount;
    // The limit is set to 8, above the four vehicles of the pool, so that it is the empty pool and
    // not the limit that ends the placing.
    level().MaxCarsAtTime = pool + 4;
    // More calls than vehicles are needed because refilling calls place nothing. If no point is
    // skipped, four vehicles take six calls: fill, two draws, refill, two draws.
    for (int i = 0; i < 3 * pool && scene.vehiclesOnTheRoad() < pool; ++i) level().SpawnCar();
    ASSERT_EQ(scene.vehiclesOnTheRoad(), pool);
    // Every vehicle is out, the first still on its way: further feeds find none to take.
    for (int i = 0; i < 6; ++i) level().SpawnCar();
    EXPECT_EQ(level().TotalCarsInScene, pool) << "a vehicle put back at its start would be counted twice";
    ASSERT_TRUE(level().giveBack(scene.vehicles[2]->gameObject()));
    EXPECT_FALSE(scene.vehicles[2]->gameObject().activeSelf());
    EXPECT_FALSE(level().giveBack(scene.vehicles[2]->gameObject())) << "it is back already";
    // giveBack puts the vehicle away but leaves the count to its caller. The count drops from 4 to
    // 3 here and the next placement brings it back to 4.
    level().TotalCarsInScene -= 1;
    for (int i = 0; i < 6 && !scene.vehicles[2]->gameObject().activeSelf(); ++i) level().SpawnCar();
    EXPECT_TRUE(scene.vehicles[2]->gameObject().activeSelf()) << "the one back off the road is taken";
    EXPECT_EQ(level().TotalCarsInScene, pool);
}

TEST_F(TrafficLevel, TheFeedStartsTwoSecondsInAndFillsTheRoadHalfASecondAtATime) {
    scene.run(1.0f / 60);
    EXPECT_EQ(level().TotVehicleNumber, 3);
    scene.run(2.4f);
    EXPECT_EQ(scene.vehiclesOnTheRoad(), 0) << "the call at 2 s only filled the bag";
    // The clock stands at about 2.42 s before this step and about 2.52 s after it, so the step
    // takes in the 2.5 s call and no later one.
    scene.run(0.1f);
    EXPECT_EQ(scene.vehiclesOnTheRoad(), 1) << "the one at 2.5 s placed a vehicle";
    scene.run(2.5f);
    EXPECT_EQ(scene.vehiclesOnTheRoad(), testsupport::TrafficScene::vehicleCount);
}

// ---- Trains ----

TEST_F(TrafficLevel, TheFirstTrainRunsAtOnceAndTheSecondIsTheFirstOfThePoolWhenTheFirstIsTheLast) {
    level().Levels[0].TwoTrains = true;
    // Test mode takes the first train from testVehicle. Index 2 is the last of three, so the
    // second train has to wrap round to index 0.
    level().testVehicle = testsupport::TrafficScene::trainCount - 1;
    scene.run(1.0f / 60);
    game::Traincontrol& first = *scene.trains.back();
    game::Traincontrol& second = *scene.trains.front();
    EXPECT_TRUE(first.gameObject().activeSelf());
    // P1r begins at x = -200 and goes with the left indicator; the second train's P2l begins at x
    // = 200 and goes with the right one.
    EXPECT_EQ(first.Path.get(), level().P1r.get());
    EXPECT_EQ(first.Dir1.get(), level().T1_IndicatorLeft.get());
    EXPECT_TRUE(level().T1_IndicatorLeft->activeSelf()) << "its arrival indicator shows";
    scene.run(2.9f);
    EXPECT_FALSE(second.gameObject().activeSelf());
    scene.run(0.2f);
    ASSERT_TRUE(second.gameObject().activeSelf()) << "3 s after the first";
    EXPECT_EQ(second.Path.get(), level().P2l.get());
    EXPECT_EQ(second.p2.get(), level().P2r.get());
    EXPECT_TRUE(level().T2_IndicatorRight->activeSelf());
    EXPECT_FALSE(scene.trains[1]->gameObject().activeSelf());
}

TEST_F(TrafficLevel, AFirstTrainOutsideThePoolIsReportedAndNoTrainRuns) {
    // Three trains make 0 to 2 the usable indices. The level still starts with a bad one, but logs
    // it and leaves the trains asleep.
    level().testVehicle = 7;
    scene.run(1.0f / 60);
    for (auto* train : scene.trains) EXPECT_FALSE(train->gameObject().activeSelf());
    EXPECT_TRUE(
        logged("TrafficManager: the level's first train 7 is not in AllTrains (0..2); no train runs"));
}

// ---- Counting and the end of the level ----

struct PanelCase {
    const char* name;
    // Index into the level table, counted from 0; the label on screen shows one more.
    int level;
    // Stored flag that is 1 once the junction mode has been opened, which ends the offer.
    int checkInThird;
    // Has to be one of the keys of the panels map in the test, since exactly the panel with this
    // name is expected to show.
    const char* panel;
};

class CompletedPanel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(CompletedPanel, ShowsTwoSecondsAfterTheLastVehicle) {
    const PanelCase c = GetParam();
    testsupport::TrafficScene scene;
    // The key and the level are set before the first frame, because the level is set up from them
    // when the world first steps.
    scene.store.setInt(keys::CheckInThird, c.checkInThird);
    scene.level->testLevel = c.level;
    scene.run(1.0f / 60);
    // Each table entry asks for three vehicles, so the third call completes the level.
    for (int i = 0; i < 3; ++i) scene.level->ObjectiveCount();
    EXPECT_TRUE(scene.level->completed());
    EXPECT_EQ(scene.level->ObjectiveShow->text, "Traffic 3/3");
    scene.run(1.9f);
    EXPECT_FALSE(scene.completedPanel->activeSelf() || scene.rateUsPanel->activeSelf() ||
                 scene.unlockPanel->activeSelf());
    scene.run(0.2f);
    const std::map<std::string, engine::GameObject*> panels{
        {"completed", scene.completedPanel}, {"rate", scene.rateUsPanel}, {"junction", scene.unlockPanel}};
    // Checks all three panels, so a case also fails when a second panel opens beside the right
    // one.
    for (const auto& [name, panel] : panels) EXPECT_EQ(panel->activeSelf(), name == c.panel) << name;
    EXPECT_FALSE(scene.trainsParent->activeSelf());
    EXPECT_FALSE(scene.carsParent->activeSelf());
    EXPECT_FALSE(scene.sounds->activeSelf());
    EXPECT_TRUE(
        scene.world.log().contains("Analytics: TrafficManager_" + std::to_string(c.level) + "_Completed"));
}

// Index 1 asks for a rating, and indices 2 and 3 offer the junction only while its flag is 0. The
// others, up to the last index of 15, show the plain panel. The names become part of the gtest
// names and must stay unique within the list.
INSTANTIATE_TEST_SUITE_P(Levels, CompletedPanel,
                         ::testing::Values(PanelCase{"First", 0, 0, "completed"},
                                           PanelCase{"SecondAsksForARating", 1, 0, "rate"},
                                           PanelCase{"ThirdOffersTheJunction", 2, 0, "junction"},
                                           PanelCase{"FourthOffersTheJunction", 3, 0, "junction"},
                                           PanelCase{"ThirdOnceTheJunctionIsOpen", 2, 1, "completed"},
                                           PanelCase{"FourthOnceTheJunctionIsOpen", 3, 1, "completed"},
                                           PanelCase{"Fifth", 4, 0, "completed"},
                                           PanelCase{"Last", 15, 0, "completed"}),
                         testsupport::caseName<PanelCase>);

TEST_F(TrafficLevel, CountingStopsAtTheTargetAndOnceTheLevelIsLost) {
    scene.run(1.0f / 60);
    level().ObjectiveCount();
    EXPECT_EQ(level().ObjectiveShow->text, "Traffic 1/3");
    level().LevelFailedFun();
    level().ObjectiveCount();
    // With one of three counted, a second count would not complete the level either, so it is the
    // unchanged 1 that shows the call was ignored.
    EXPECT_EQ(level().VehiclesPass, 1);
    EXPECT_FALSE(level().completed()) << "a lost level is not won afterwards";
}

TEST_F(TrafficLevel, TheFailedSequenceRunsOnceAndShowsItsPanelTwoSecondsLater) {
    scene.run(1.0f / 60);
    level().LevelFailedFun();
    // The repeated call must change nothing; the single analytics line checked below proves that
    // the sequence did not start again.
    level().LevelFailedFun();
    EXPECT_TRUE(level().failed());
    scene.run(1.9f);
    EXPECT_FALSE(scene.failedPanel->activeSelf());
    // Trains, vehicles and sounds carry on until the panel appears, and only then are they
    // switched off together.
    EXPECT_TRUE(scene.trainsParent->activeSelf());
    scene.run(0.2f);
    EXPECT_TRUE(scene.failedPanel->activeSelf());
    EXPECT_FALSE(scene.trainsParent->activeSelf());
    EXPECT_FALSE(scene.carsParent->activeSelf());
    EXPECT_FALSE(scene.sounds->activeSelf());
    EXPECT_EQ(times("Analytics: TrafficManager_0_Failed"), 1);
    // A vehicle placed once the level is lost asks for one more only, not for the later one.
    level().TotalCarsInScene = 0;
    // Several tries are allowed because a call may only refill the bag. The loop ends with the
    // first vehicle placed.
    for (int i = 0; i < 4 && level().TotalCarsInScene == 0; ++i) {
        // The running level has feeds of its own pending, so only the difference counts: one more
        // here, against two in a level still being played.
        const std::size_t pending = pendingFeeds();
        level().SpawnCar();
        if (level().TotalCarsInScene == 1) {
            EXPECT_EQ(pendingFeeds(), pending + 1);
        }
    }
    EXPECT_EQ(level().TotalCarsInScene, 1);
}

TEST_F(TrafficLevel, ALevelIndexTheTableDoesNotHoldPlaysTheFirstLevel) {
    // Outside test mode the level comes from LevelSelection instead of testLevel. Index 16 is one
    // past the end of the sixteen entries.
    level().isTestMode = false;
    game::LevelSelection::CurrentTrafficLevel = 16;
    // Marks entry 0, so that currentVehicle being 1 shows the train was read from the first
    // level's entry as well.
    level().Levels[0].TrainNum = 1;
    scene.run(1.0f / 60);
    EXPECT_EQ(level().CurrentLevel, 0);
    EXPECT_EQ(level().currentVehicle, 1);
    EXPECT_TRUE(logged("TrafficManager: traffic level 16 has no entry (levels 0..15); playing level 0"));
    EXPECT_EQ(level().LevelNumber->text, "Level No :1");
    EXPECT_TRUE(logged("Analytics: TrafficManager_0_Start"));
}

// ---- Pause, Home, the junction offer and Next ----

TEST_F(TrafficLevel, PauseStopsTimeAndTheSoundsAndResumeBringsThemBack) {
    scene.run(1.0f / 60);
    level().Pause();
    EXPECT_TRUE(scene.pausePanel->activeSelf());
    EXPECT_EQ(scene.world.time().timeScale(), 0);
    EXPECT_FALSE(scene.sounds->activeSelf());
    EXPECT_TRUE(level().paused());
    EXPECT_TRUE(logged("Analytics: TrafficManager_Paused"));
    level().Resume();
    EXPECT_FALSE(scene.pausePanel->activeSelf());
    EXPECT_EQ(scene.world.time().timeScale(), 1);
    EXPECT_TRUE(scene.sounds->activeSelf());
    EXPECT_TRUE(scene.trainsParent->activeSelf());
}

TEST_F(TrafficLevel, HomeGoesToTheModeSelectionThroughTheLoadingPanel) {
    level().Home();
    EXPECT_TRUE(game::MainMenuHandler::GoToModeSelection);
    EXPECT_TRUE(scene.loading->gameObject().activeSelf());
    EXPECT_EQ(scene.loading->SceneName, "MainMenu");
    EXPECT_TRUE(logged("Analytics: Home"));
}

TEST_F(TrafficLevel, TheJunctionOfferOpensTheModeWithItsThreeKeys) {
    // Starts from a level other than 0, otherwise the reset checked below could not be seen.
    game::LevelSelection::CurrentTrafficLevel = 3;
    level().JunctionMode();
    EXPECT_EQ(game::LevelSelection::CurrentTrafficLevel, 0);
    EXPECT_EQ(scene.store.getString(keys::Skybox), "Junction");
    EXPECT_EQ(scene.store.getInt(keys::Mode(game::modes::Junction)), 1);
    // The same key that CompletedPanel sets to 1, so the offer is not made again after later
    // levels.
    EXPECT_EQ(scene.store.getInt(keys::CheckInThird), 1);
    EXPECT_TRUE(scene.junctionLoading->activeSelf());
}

struct NextCase {
    const char* name;
    int level;
    int stored;  // -1: missing
    int nextLevel;
    int storedAfter;
    // True when Next leads to the main menu, in which case the level and the stored count stay as
    // they were.
    bool mainMenu;
};

class TrafficNext : public ::testing::TestWithParam<NextCase> {};

TEST_P(TrafficNext, AdvancesTheLevelAndNeverLowersTheUnlockCount) {
    const NextCase c = GetParam();
    testsupport::TrafficScene scene;
    // For -1 the key is left unwritten, which tests how Next treats a count that was never stored.
    if (c.stored >= 0) scene.store.setInt(keys::LevelsUnlocked3, c.stored);
    game::LevelSelection::CurrentTrafficLevel = c.level;
    scene.level->Next();
    EXPECT_EQ(game::LevelSelection::CurrentTrafficLevel, c.nextLevel);
    EXPECT_EQ(scene.store.getInt(keys::LevelsUnlocked3), c.storedAfter);
    EXPECT_TRUE(scene.loading->gameObject().activeSelf());
    // Compares two truth values: when mainMenu is false, any scene other than MainMenu passes.
    EXPECT_EQ(scene.loading->SceneName == "MainMenu", c.mainMenu) << scene.loading->SceneName;
    // This suite lacks the TrafficLevel fixture's TearDown, so it resets the static level itself.
    // EXPECT does not abort the test, so this line is reached even after a failed check.
    game::LevelSelection::CurrentTrafficLevel = 0;
}

// In these cases a level up to the stored count and below 15 moves on by one, and the count
// becomes the larger of itself and the new level: level 1 with count 1 gives 2 and 2, while level
// 2 with count 9 gives 3 and 9. Level 5 with count 3 lies past the count and goes home, as does
// 15, the last index.
INSTANTIATE_TEST_SUITE_P(Cases, TrafficNext,
                         ::testing::Values(NextCase{"FirstLevelOnAFreshInstall", 0, -1, 1, 1, false},
                                           NextCase{"FirstLevelLeavesTheCountAtOne", 0, 1, 1, 1, false},
                                           NextCase{"TheLastOfferedOffersTheNext", 1, 1, 2, 2, false},
                                           NextCase{"TheOneAfterTheLastOfferedOffersTheNext", 3, 3, 4, 4,
                                                    false},
                                           NextCase{"AReplayedEarlierLevelLeavesTheCount", 2, 9, 3, 9, false},
                                           NextCase{"ALevelPastTheOffersGoesHome", 5, 3, 5, 3, true},
                                           NextCase{"FourteenOffersTheLast", 14, 14, 15, 15, false},
                                           NextCase{"TheLastLevelGoesHome", 15, 15, 15, 15, true}),
                         testsupport::caseName<NextCase>);

// ---- The tutorial hint ----

TEST_F(TrafficLevel, AHintPointsAtItsBarrierAndAllButStopsTimeATenthOfASecondLater) {
    scene.run(1.0f / 60);
    level().OnRightSide();
    EXPECT_TRUE(level().FirstIndicator->activeSelf());
    // The indicator shows at once but the slowdown waits 0.1 s: at 0.05 s time still runs at full
    // speed, and at 0.15 s it is down to a hundredth.
    scene.run(0.05f);
    EXPECT_EQ(scene.world.time().timeScale(), 1);
    scene.run(0.1f);
    EXPECT_FLOAT_EQ(scene.world.time().timeScale(), 0.01f);
    level().OnLeftSide();
    EXPECT_TRUE(level().SecondIndicator->activeSelf());
}

TEST_F(TrafficLevel, AHintPutAwayInItsFirstTenthOfASecondLeavesTimeRunning) {
    scene.run(1.0f / 60);
    level().OnLeftSide();
    // The delayed slowdown has to look at the indicator again when it comes due; otherwise time
    // would drop to 0.01 with the hint already gone.
    level().SecondIndicator->setActive(false);  // a barrier tapped at once
    scene.run(0.2f);
    EXPECT_EQ(scene.world.time().timeScale(), 1);
}

}  // namespace
