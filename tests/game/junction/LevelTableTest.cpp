// What the junction controller relies on in its level table, as the content check reports it.
#include <gtest/gtest.h>

#include <algorithm>

#include "JunctionLevel.h"
#include "engine/core/ComponentDescription.h"

namespace {

using junctiontest::JunctionLevel;

// Runs the rules declared for the controller's type straight against the table a test has built.
// The level is never started here, so the checks see the fields exactly as the test left them.
class LevelTable : public JunctionLevel {
protected:
    // Each failure becomes "field: rule", and that joined text is what the tests compare with.
    std::vector<std::string> problems() {
        engine::RuleReport report;
        manager->type().check(*manager, report);
        std::vector<std::string> out;
        for (const auto& f : report.failures) out.push_back(f.field + ": " + f.rule);
        return out;
    }
    // Matches the whole text, so a change in a rule's wording or in its numbers makes the test
    // fail.
    bool reports(const std::string& problem) {
        const auto all = problems();
        return std::find(all.begin(), all.end(), problem) != all.end();
    }
};

TEST_F(LevelTable, ASoundTableHasNoProblems) {
    auto& s = spawner();
    manager->AllTrains.emplace_back(train("T").controller);
    level(3, 2, {&s});
    // The message is evaluated only when the expectation fails, and then the list has a first
    // entry.
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(LevelTable, EachLevelNeedsItsLayoutItsScenerySpawnersAndTrainsToBringOut) {
    level(0, 0);
    level(3, 2);
    EXPECT_TRUE(reports("LevelsParent: must hold one layout per level (2 levels, 1 layouts)"));
    EXPECT_TRUE(reports("LevelSprites: must have one entry per level (2 levels, 1 entries)"));
    EXPECT_TRUE(reports("Levels[0].TotalTrainsToCross: must be at least 1"));
    EXPECT_TRUE(reports("Levels[0].TrainsAtTime: must be at least 1"));
    EXPECT_TRUE(reports("Levels[1].TrainSpawnPoints: must hold the level's spawners"));
    // Two records exist already, so 15 more make 17, one above the 16 that levels 0..15 allow.
    for (int i = 0; i < 15; ++i) level(1, 1);
    EXPECT_TRUE(reports("Levels: holds 17 levels; the junction has levels 0..15"));
}

TEST_F(LevelTable, APlainLevelsSpawnersTakeBlocksOfAPoolTheyName) {
    for (int i = 0; i < 4; ++i) manager->AllTrains.emplace_back(train("T" + std::to_string(i)).controller);
    manager->TrainsTwoBogie.emplace_back(train("D").controller);
    auto& a = spawner();
    auto& b = spawner();
    auto& c = spawner();
    a.TrainsOnLane.emplace_back(train("Stray").controller);
    b.TrainBogies = 2;
    c.TrainBogies = 7;
    level(3, 2, {&a, &b, &c});
    EXPECT_TRUE(
        reports("Levels[0].TrainSpawnPoints[0]: a plain level's lane is filled from the pool at set-up; "
                "leave TrainsOnLane empty"));
    // This spawner is second in the list and its block starts at index 1, but the two-bogie pool
    // holds one train, at index 0.
    EXPECT_TRUE(reports("Levels[0].TrainSpawnPoints[1]: takes trains 1..1 of a pool of 1"));
    EXPECT_TRUE(reports("Levels[0].TrainSpawnPoints[2]: TrainBogies 7 names no pool (0 to 3)"));
}

TEST_F(LevelTable, AColourLevelsSpawnersBringTheirOwnLanesUnderTheirIds) {
    auto& a = spawner();
    auto& b = spawner();
    a.TrainsOnLane.emplace_back(train("C").controller);
    b.SpawnerId = 0;
    level(3, 2, {&a, &b}, true);
    EXPECT_TRUE(
        reports("Levels[0].TrainSpawnPoints[1]: has SpawnerId 0; a spawner's id is its place in the list"));
    EXPECT_TRUE(reports("Levels[0].TrainSpawnPoints[1]: a colour level's spawner needs trains on its lane"));
    // The exact count shows that both problems come from the second spawner: the first, with a
    // train on its lane and its id left alone, adds none, and neither do the empty pools.
    EXPECT_EQ(problems().size(), 2u);
}

}  // namespace
