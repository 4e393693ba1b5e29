// The exits: a counting exit takes a train off, counts it and refills from its spawner; a colour
// exit takes only its colour and loses the level on the other.
#include <gtest/gtest.h>

#include "JunctionLevel.h"
#include "engine/physics/Collider.h"
#include "game/junction/TrainMatchCount.h"
#include "game/junction/TrainObjectiveCount.h"

namespace {

using engine::GameObject;
using game::ColorMatch;
using junctiontest::JunctionLevel;
using junctiontest::Train;

class Exits : public JunctionLevel {
protected:
    game::TrainSpawner* s = nullptr;
    std::vector<Train> lane;

    // A colour level or a plain one with one spawner of `trains` trains on its lane.
    void start(int toCross, int trains, bool colour) {
        s = &spawner();
        s->isColorMode = colour;
        s->MinTime = s->MaxTime = 100;
        for (int i = 0; i < trains; ++i) {
            lane.push_back(train("T" + std::to_string(i)));
            if (colour)
                s->TrainsOnLane.emplace_back(lane.back().controller);
            else
                manager->AllTrains.emplace_back(lane.back().controller);
        }
        level(toCross, trains, {s}, colour);
        startLevel();
        run(1.1f);
    }
    game::TrainObjectiveCount& countingExit(float along) {
        return volume("Exit", along).addComponent<game::TrainObjectiveCount>();
    }
    game::TrainMatchCount& colourExit(float along, ColorMatch colour) {
        auto& exit = volume("ColourExit", along).addComponent<game::TrainMatchCount>();
        exit.SpawnTrain = s;
        exit.ColorPass = colour;
        return exit;
    }
    static engine::Collider& colliderOf(const game::TrackCart& cart) {
        return *cart.gameObject().getComponent<engine::Collider>();
    }
    // Runs until the train is off the layout, at most `seconds`.
    void runUntilOff(const Train& t, float seconds) {
        for (int frame = 0; frame < int(seconds * 60) && t.root().activeSelf(); ++frame) run(1.0f / 60);
    }
};

TEST_F(Exits, ACountingExitTakesTheTrainOffCountsItAndAsksItsSpawnerForAnother) {
    start(3, 2, false);
    countingExit(60);
    ASSERT_TRUE(lane[0].root().activeSelf());
    runUntilOff(lane[0], 20);
    EXPECT_FALSE(lane[0].root().activeSelf());
    EXPECT_FALSE(lane[0].controller->Active);
    EXPECT_EQ(manager->TrainPass, 1);
    EXPECT_EQ(objective->text, "Traffic 1/3");
    EXPECT_TRUE(world.log().contains("Player Off "));
    EXPECT_TRUE(world.log().contains("SpwnerId 0"));
    // The refill came at once, and the layout holds one train again.
    EXPECT_TRUE(lane[1].root().activeSelf());
    EXPECT_EQ(manager->TotalTrainsInScene, 1);
}

TEST_F(Exits, AWagonAtACountingExitIsNoTrainToCount) {
    start(3, 2, false);
    auto& exit = countingExit(200);
    exit.onTriggerEnter(colliderOf(*lane[0].carts[1]));
    EXPECT_EQ(manager->TrainPass, 0);
    EXPECT_TRUE(lane[0].root().activeSelf());
    EXPECT_EQ(manager->TotalTrainsInScene, 1);
}

TEST_F(Exits, AJustSpawnExitTakesTrainsOffWithoutFreeingTheirPlace) {
    start(3, 2, false);
    countingExit(60).On_Off = game::TrainObjectiveCount::TrainSpawnOnOff::JustSpawn;
    runUntilOff(lane[0], 20);
    EXPECT_FALSE(lane[0].root().activeSelf());
    EXPECT_EQ(manager->TrainPass, 0);
    EXPECT_EQ(manager->TotalTrainsInScene, 1);
    EXPECT_FALSE(lane[1].root().activeSelf());
}

TEST_F(Exits, AColourExitTakesItsColourAndAsksForAnotherASecondLater) {
    start(3, 2, true);
    colourExit(60, ColorMatch::Blue);
    ASSERT_EQ(lane[0].colour->TrainColor, ColorMatch::Blue);
    runUntilOff(lane[0], 20);
    EXPECT_FALSE(lane[0].root().activeSelf());
    EXPECT_EQ(manager->TrainPass, 1);
    EXPECT_EQ(manager->TotalTrainsInScene, 0);
    // Counted once: its locomotive no longer shows as a computer train.
    EXPECT_EQ(lane[0].engine->gameObject().tag, "Untagged");
    run(0.9f);
    EXPECT_FALSE(lane[1].root().activeSelf());
    run(0.2f);
    EXPECT_TRUE(lane[1].root().activeSelf());
}

TEST_F(Exits, ATrainCountedAtAColourExitIsAComputerTrainAgainWhenItsLaneBringsItRound) {
    start(3, 1, true);
    colourExit(60, ColorMatch::Blue);
    runUntilOff(lane[0], 20);
    ASSERT_EQ(lane[0].engine->gameObject().tag, "Untagged");
    // The lane of one comes round to it at the refill.
    run(1.1f);
    ASSERT_TRUE(lane[0].root().activeSelf());
    EXPECT_EQ(lane[0].engine->gameObject().tag, "AITrain");
    EXPECT_EQ(lane[0].colour->TrainColor, ColorMatch::Blue) << "and keeps its colour";
}

TEST_F(Exits, ATrainOfTheOtherColourLosesTheLevelAtOnce) {
    start(3, 2, true);
    auto& exit = colourExit(200, ColorMatch::Red);
    exit.onTriggerEnter(colliderOf(lane[0].lead()));
    EXPECT_TRUE(manager->failed());
    EXPECT_EQ(manager->TrainPass, 0);
    EXPECT_TRUE(lane[0].root().activeSelf());
    EXPECT_EQ(lane[0].engine->gameObject().tag, "AITrain");
    run(1.1f);
    EXPECT_TRUE(failedPanel->gameObject().activeSelf());
}

}  // namespace
