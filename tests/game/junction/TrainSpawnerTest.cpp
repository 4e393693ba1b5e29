// Spawners: the pool a plain level hands them, the spawn points they use, the limits that stop
// them, the colours they give and the retry of a refused placement.
#include "game/junction/TrainSpawner.h"

#include <gtest/gtest.h>

#include "JunctionLevel.h"
#include "game/junction/TrainSpawner1.h"

namespace {

using engine::GameObject;
using game::ColorMatch;
using junctiontest::JunctionLevel;
using junctiontest::Train;

class Spawner : public JunctionLevel {
protected:
    // n trains in the pool a plain level hands out.
    std::vector<Train> pool(int n, const std::string& stem = "T") {
        std::vector<Train> made;
        for (int i = 0; i < n; ++i) {
            made.push_back(train(stem + std::to_string(i)));
            manager->AllTrains.emplace_back(made.back().controller);
        }
        return made;
    }
    static bool out(const Train& t) { return t.root().activeSelf(); }
    float along(const Train& t) { return t.root().transform.position().z; }
};

TEST_F(Spawner, APlainLevelHandsEachSpawnerItsOwnBlockAndNeverTheRest) {
    auto trainsMade = pool(7);
    std::vector<Train> single;
    for (int i = 0; i < 7; ++i) {
        single.push_back(train("S" + std::to_string(i)));
        manager->TrainsSingleBogie.emplace_back(single.back().controller);
    }
    auto& a = spawner();
    auto& b = spawner();
    auto& c = spawner();
    b.TrainBogies = 1;
    level(3, 3, {&a, &b, &c});
    startLevel();
    // 7 trains for 3 spawners: 2 each, the seventh handed to none.
    ASSERT_EQ(a.TrainsOnLane.size(), 2u);
    ASSERT_EQ(b.TrainsOnLane.size(), 2u);
    ASSERT_EQ(c.TrainsOnLane.size(), 2u);
    EXPECT_EQ(a.TrainsOnLane[1].get(), trainsMade[1].controller);
    EXPECT_EQ(b.TrainsOnLane[0].get(), single[2].controller);
    EXPECT_EQ(c.TrainsOnLane[1].get(), trainsMade[5].controller);
    EXPECT_EQ(std::vector<int>({a.SpawnerId, b.SpawnerId, c.SpawnerId}), std::vector<int>({0, 1, 2}));
    // Each lane's trains know their spawner.
    EXPECT_EQ(trainsMade[4].engine->SpawnerIndex, 2);
    EXPECT_EQ(single[3].engine->SpawnerIndex, 1);
}

TEST_F(Spawner, ThePoolIsNotHandedOutInAColourLevelNorWithoutSpawners) {
    pool(4);
    auto& s = spawner();
    level(3, 3, {&s}, true);
    startLevel();
    EXPECT_TRUE(s.TrainsOnLane.empty());
}

TEST_F(Spawner, TheFirstTrainComesAtTheFirstPointAndLaterOnesAtTheSecond) {
    auto t = pool(3);
    auto& s = spawner(30, 12);
    s.MinTime = s.MaxTime = 6;
    level(3, 3, {&s});
    startLevel();
    run(0.9f);
    EXPECT_FALSE(out(t[0]));
    run(0.2f);
    ASSERT_TRUE(out(t[0]));
    EXPECT_FLOAT_EQ(along(t[0]), 30);
    EXPECT_TRUE(s.placedFirstTrain());
    EXPECT_EQ(manager->TotalTrainsInScene, 1);
    EXPECT_EQ(manager->TotalTrainsSpawnInLevel, 1);
    run(6);
    ASSERT_TRUE(out(t[1]));
    EXPECT_FLOAT_EQ(along(t[1]), 18);
    run(6);
    ASSERT_TRUE(out(t[2]));
    EXPECT_FLOAT_EQ(along(t[2]), 18);
    EXPECT_EQ(manager->TotalTrainsInScene, 3);
}

TEST_F(Spawner, OnceTheLevelHasSpawnedWhatItNeedsNothingMoreComes) {
    auto t = pool(3);
    auto& s = spawner();
    s.MinTime = s.MaxTime = 3;
    level(2, 3, {&s});
    startLevel();
    run(8);
    EXPECT_TRUE(out(t[0]));
    EXPECT_TRUE(out(t[1]));
    EXPECT_FALSE(out(t[2]));
    // Even after a train is lost.
    t[0].root().setActive(false);
    s.SpawnTrain();
    EXPECT_FALSE(out(t[0]));
    EXPECT_FALSE(out(t[2]));
    EXPECT_GE(count("Requirement Fullfill"), 1u);
}

TEST_F(Spawner, AFullLayoutSkipsTheAttemptWithoutArmingTheTimer) {
    auto t = pool(2);
    auto& s = spawner();
    s.MinTime = s.MaxTime = 2;
    level(5, 1, {&s});
    startLevel();
    run(1.1f);
    ASSERT_TRUE(out(t[0]));
    run(30);
    EXPECT_FALSE(out(t[1]));
    // The next train comes when something calls the spawner.
    t[0].root().setActive(false);
    manager->TotalTrainsInScene -= 1;
    run(10);
    EXPECT_FALSE(out(t[1]));
    s.SpawnTrain();
    EXPECT_TRUE(out(t[1]));
}

TEST_F(Spawner, BothColoursAlternateAndARoundAgainKeepsItsColour) {
    std::vector<Train> lane;
    auto& s = spawner();
    s.isColorMode = true;
    s.WhichColor = game::TrainSpawner::ColorSpawn::Both;
    for (int i = 0; i < 3; ++i) {
        lane.push_back(train("C" + std::to_string(i)));
        s.TrainsOnLane.emplace_back(lane.back().controller);
    }
    level(9, 9, {&s}, true);
    startLevel();
    run(1.1f);
    // A colour spawner runs no timer after its spawns: the exits call it.
    run(20);
    EXPECT_FALSE(out(lane[1]));
    s.SpawnTrain();
    s.SpawnTrain();
    const ColorMatch expected[] = {ColorMatch::Blue, ColorMatch::Red, ColorMatch::Blue};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(out(lane[std::size_t(i)]));
        EXPECT_EQ(lane[std::size_t(i)].colour->TrainColor, expected[i]) << i;
        // The colour shows as a shape as well.
        auto* look = lane[std::size_t(i)].root().getComponent<game::TrainColorLook>();
        for (std::size_t cart = 0; cart < look->BlueLook.size(); ++cart) {
            EXPECT_EQ(look->BlueLook[cart]->activeSelf(), expected[i] == ColorMatch::Blue) << i;
            EXPECT_EQ(look->RedLook[cart]->activeSelf(), expected[i] == ColorMatch::Red) << i;
        }
    }
    // The lane comes round: the first train goes again as it was, although red would be next.
    lane[0].root().setActive(false);
    s.SpawnTrain();
    ASSERT_TRUE(out(lane[0]));
    EXPECT_EQ(lane[0].colour->TrainColor, ColorMatch::Blue);
    EXPECT_EQ(s.nextOnLane(), 0);
}

TEST_F(Spawner, ASpawnRefusedAtAnOccupiedPointComesHalfASecondAfterTheTailLeavesIt) {
    auto t = pool(2);
    // The later point lies ahead of the first, so the first train runs through it.
    auto& s = spawner(18, -14);
    s.MinTime = s.MaxTime = 100;
    level(5, 5, {&s});
    startLevel();
    run(1.1f);
    ASSERT_TRUE(out(t[0]));
    auto* later = s.gameObject().child(1)->getComponent<game::SpawnPoint_Train>();
    for (int frame = 0; frame < 600 && !later->isOccupied; ++frame) run(1.0f / 60);
    ASSERT_TRUE(later->isOccupied);
    s.SpawnTrain();
    EXPECT_FALSE(out(t[1]));
    EXPECT_TRUE(s.SpawnOnExit);
    int frames = 0;
    for (; frames < 900 && later->isOccupied; ++frames) run(1.0f / 60);
    ASSERT_FALSE(later->isOccupied);
    run(0.45f);
    EXPECT_FALSE(out(t[1]));
    run(0.1f);
    EXPECT_TRUE(out(t[1]));
    EXPECT_FLOAT_EQ(along(t[1]), 32);
}

TEST_F(Spawner, TheLoneSpawnerHasNoLimitAndLooksPastTrainsStillOut) {
    std::vector<Train> lane;
    GameObject& object = layoutObject("Lone");
    auto& s = object.addComponent<game::TrainSpawner1>();
    s.FirstTrack = line;
    for (float z : {30.0f, 18.0f}) {
        GameObject& point = object.addChild("Point");
        point.transform.setPosition({0, 0, z});
        auto& box = point.addComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {3, 3, 4};
        point.addComponent<game::SpawnPoint_Train>().TrainSpawner = &s;
    }
    s.MinTime = s.MaxTime = 100;
    for (int i = 0; i < 3; ++i) {
        lane.push_back(train("L" + std::to_string(i)));
        s.TrainsOnLane.emplace_back(lane.back().controller);
    }
    level(1, 9, {});
    startLevel();
    run(1.1f);
    ASSERT_TRUE(out(lane[0]));
    EXPECT_EQ(count("FirstTrain"), 1u);
    EXPECT_EQ(manager->TotalTrainsSpawnInLevel, 0);
    // Past the level's one train, and past the train due that is still out.
    run(6);
    s.SpawnTrain();
    EXPECT_TRUE(out(lane[1]));
    run(6);
    lane[1].root().setActive(false);
    s.SpawnTrain();
    EXPECT_TRUE(out(lane[2]));
    run(6);
    s.SpawnTrain();
    EXPECT_TRUE(out(lane[1]));
    EXPECT_EQ(manager->TotalTrainsInScene, 4);
}

}  // namespace
