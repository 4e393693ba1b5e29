// The junction level controller: set-up from its table, the objective, the completed and failed
// sequences, the pause panel and the progress Next stores.
#include "game/junction/TrainMainManager.h"

#include <gtest/gtest.h>

#include "JunctionLevel.h"
#include "engine/core/Log.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/StoredKeys.h"

namespace {

using engine::GameObject;
using junctiontest::JunctionLevel;

class Controller : public JunctionLevel {
protected:
    // A level whose spawner never gets a train out: the counts are the test's to raise.
    void quietLevel(int toCross, int levels = 1) {
        for (int i = 0; i < levels; ++i) {
            if (i > 0) {
                manager->LevelsParent->addChild("Level" + std::to_string(i)).setActive(false);
                manager->LevelSprites.push_back(&world.create("Sprite" + std::to_string(i)));
                manager->LevelSprites.back()->setActive(false);
            }
            level(toCross, 3);
        }
    }
};

TEST_F(Controller, SetUpShowsTheLevelItsLayoutAndTheObjective) {
    quietLevel(5, 3);
    startLevel(2);
    EXPECT_EQ(manager->CurrentLevel, 2);
    EXPECT_TRUE(manager->LevelsParent->child(2)->activeSelf());
    EXPECT_FALSE(manager->LevelsParent->child(0)->activeSelf());
    EXPECT_TRUE(manager->LevelSprites[2]->activeSelf());
    EXPECT_EQ(manager->TotalTrainsPassInLevel, 5);
    EXPECT_EQ(manager->MaxTrainsAtTime, 3);
    EXPECT_EQ(levelNumber->text, "Level No :3");
    EXPECT_EQ(objective->text, "Traffic 0/5");
    EXPECT_TRUE(world.log().contains("Analytics: JuntioncMode_2_Start"));
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
}

TEST_F(Controller, ALevelWithoutAnEntryPlaysLevelZeroAndSaysSo) {
    quietLevel(5, 2);
    startLevel(7);
    EXPECT_EQ(manager->CurrentLevel, 0);
    EXPECT_TRUE(world.log().contains("Manager: chosen level 7 has no entry (levels 0..1); playing level 0"));
}

TEST_F(Controller, TheTestSwitchesPlayTheTestLevel) {
    quietLevel(5, 2);
    manager->isTestMode = true;
    manager->testLevel = 1;
    manager->testVehicle = 4;
    startLevel(0);
    EXPECT_EQ(manager->CurrentLevel, 1);
    EXPECT_EQ(manager->currentVehicle, 4);
}

TEST_F(Controller, EachTrainBroughtOutCountsAndTheLastStartsTheCompletedSequence) {
    quietLevel(2);
    startLevel();
    manager->ObjectiveCount();
    EXPECT_EQ(objective->text, "Traffic 1/2");
    run(1.1f);
    EXPECT_NEAR(filler->fillAmount(), 0.5f, 1e-4);
    manager->ObjectiveCount();
    EXPECT_TRUE(manager->completed());
    // The panel comes two seconds later, the trains gone.
    run(1.9f);
    EXPECT_FALSE(completedPanel->gameObject().activeSelf());
    EXPECT_TRUE(trains->activeSelf());
    run(0.2f);
    EXPECT_TRUE(completedPanel->gameObject().activeSelf());
    EXPECT_FALSE(rateUsPanel->activeSelf());
    EXPECT_FALSE(trains->activeSelf());
    EXPECT_FALSE(sounds->activeSelf());
    EXPECT_EQ(count("Analytics: JuntioncMode_0_Completed"), 1u);
    // More trains out change nothing.
    manager->ObjectiveCount();
    EXPECT_EQ(manager->TrainPass, 2);
}

TEST_F(Controller, TheSecondLevelAsksForARatingInstead) {
    quietLevel(1, 2);
    startLevel(1);
    manager->ObjectiveCount();
    run(2.1f);
    EXPECT_TRUE(rateUsPanel->activeSelf());
    EXPECT_FALSE(completedPanel->gameObject().activeSelf());
    EXPECT_EQ(count("Analytics: JuntioncMode_1_Completed"), 1u);
}

TEST_F(Controller, ALossReportedTwiceRunsTheFailedSequenceOnceAndStopsTheCounting) {
    quietLevel(2);
    startLevel();
    manager->LevelFailedFun();
    manager->LevelFailedFun();
    // A train brought out after the loss is not counted.
    manager->ObjectiveCount();
    EXPECT_EQ(manager->TrainPass, 0);
    run(0.9f);
    EXPECT_FALSE(failedPanel->gameObject().activeSelf());
    run(0.2f);
    EXPECT_TRUE(failedPanel->gameObject().activeSelf());
    EXPECT_FALSE(trains->activeSelf());
    EXPECT_FALSE(sounds->activeSelf());
    run(2);
    EXPECT_EQ(count("Analytics: JuntioncMode_0_Failed"), 1u);
}

TEST_F(Controller, TheSequencesWaitWhilePausedAndTheLevelPausesOnce) {
    quietLevel(1);
    startLevel();
    manager->ObjectiveCount();
    manager->Pause();
    EXPECT_TRUE(manager->paused());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.0f);
    EXPECT_FALSE(sounds->activeSelf());
    // Esc is the pause and the resume key: pausing again over the panel does nothing.
    manager->Pause();
    EXPECT_EQ(count("Analytics: JuntioncMode_Paused"), 1u);
    run(5);
    EXPECT_FALSE(completedPanel->gameObject().activeSelf());
    manager->Resume();
    EXPECT_FALSE(manager->paused());
    EXPECT_TRUE(sounds->activeSelf());
    run(2.1f);
    EXPECT_TRUE(completedPanel->gameObject().activeSelf());
    // Nothing to pause over a panel that ended the level.
    manager->Pause();
    EXPECT_FALSE(manager->paused());
}

TEST_F(Controller, RestartAndHomeLeaveThroughTheLoadingPanel) {
    quietLevel(1);
    startLevel();
    manager->Restart();
    EXPECT_TRUE(loading->gameObject().activeSelf());
    EXPECT_EQ(loading->SceneName, activeScene());
    game::MainMenuHandler::GoToModeSelection = false;
    manager->Home();
    EXPECT_EQ(loading->SceneName, "MainMenu");
    EXPECT_TRUE(game::MainMenuHandler::GoToModeSelection);
    EXPECT_TRUE(world.log().contains("Analytics: Home"));
}

struct NextCase {
    int played;
    int stored;  // -1: never stored
    const char* scene;
    int nextLevel;
    int storedAfter;  // -1: still not stored
};

TEST_F(Controller, NextGoesOnAndTheStoredCountNeverFalls) {
    quietLevel(1);
    startLevel();
    const NextCase cases[] = {
        {0, -1, "", 1, 1},             // a fresh player's first level: level 1 is played at once
        {14, 14, "", 15, 15},          // the last but one: the last is offered
        {4, 5, "", 5, 5},              // the one before the last offered
        {4, 4, "", 5, 5},              // the last offered
        {3, 10, "", 4, 10},            // a replay goes on to the next level and keeps the count
        {15, 15, "MainMenu", 15, 15},  // after the last level, back to the menu with nothing stored
        {9, 3, "MainMenu", 9, 3},      // past the levels offered
    };
    for (const NextCase& c : cases) {
        engine::MemorySettings fresh;
        world.setService<engine::SettingsStore>(&fresh);
        if (c.stored >= 0) fresh.setInt(game::keys::LevelsUnlockedJunction, c.stored);
        game::LevelSelection::CurrentTManagerLevel = c.played;
        manager->Next();
        const std::string expected = *c.scene ? c.scene : activeScene();
        EXPECT_EQ(loading->SceneName, expected) << c.played << " " << c.stored;
        EXPECT_EQ(game::LevelSelection::CurrentTManagerLevel, c.nextLevel) << c.played << " " << c.stored;
        if (c.storedAfter < 0)
            EXPECT_FALSE(fresh.hasKey(game::keys::LevelsUnlockedJunction));
        else
            EXPECT_EQ(fresh.getInt(game::keys::LevelsUnlockedJunction), c.storedAfter)
                << c.played << " " << c.stored;
        world.setService<engine::SettingsStore>(&store);
    }
}

TEST_F(Controller, TrainsOnTheLayoutAreListedWhileTheyRun) {
    quietLevel(1);
    startLevel();
    auto a = train("A"), b = train("B");
    a.root().setActive(true);
    b.root().setActive(true);
    ASSERT_EQ(manager->AiTrains.size(), 2u);
    EXPECT_EQ(b.root().getComponent<game::AiTrainComponent>()->index, 1);
    EXPECT_TRUE(world.log().contains("train B (AiTrainComponent)   count 1"));
    a.root().setActive(false);
    ASSERT_EQ(manager->AiTrains.size(), 1u);
    EXPECT_EQ(manager->AiTrains[0].get(), b.engine);
}

TEST_F(Controller, DelaySwitchesAnObjectAfterGameTime) {
    quietLevel(1);
    startLevel();
    GameObject& marker = world.create("Marker");
    manager->Delay(marker, 1.0f, false);
    run(0.9f);
    EXPECT_TRUE(marker.activeSelf());
    run(0.2f);
    EXPECT_FALSE(marker.activeSelf());
}

}  // namespace
