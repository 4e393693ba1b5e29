// The junction bot's plan on railways built in code: it holds the train that would meet another
// at a merge and lets it go when the way is clear, and sets a switch for the exit of a train's
// colour.
#include "game/junction/JunctionPlanner.h"

#include <gtest/gtest.h>

#include "JunctionLevel.h"
#include "game/junction/AiTrainStop.h"
#include "game/junction/JunctionMap.h"
#include "game/junction/Signal_Train.h"
#include "game/junction/TrainMatchCount.h"
#include "game/junction/TrainObjectiveCount.h"
#include "game/junction/TurnTrigger_AITrain.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::JunctionPlanner;
using junctiontest::JunctionLevel;
using Want = JunctionPlanner::Want;

class Planner : public JunctionLevel {
protected:
    game::JunctionMap map;
    JunctionPlanner planner;

    void SetUp() override {
        JunctionLevel::SetUp();
        level(9, 9);
        startLevel();
        // As the shipped layouts drive trains.
        planner.setDrive({12.0f, 1.5f, game::DriveDirection::Forward}, 0.3f);
    }
    // A piece from `from` heading +x to `to` heading +x.
    game::Track& curve(const std::string& name, const Vec3& from, const Vec3& to) {
        game::Track& t = track(name, from, 1);
        t.gameObject().transform.setEulerAngles({0, 90, 0});
        t.shape = game::TrackShape::Bezier;
        // Local space: +z ahead (world +x), +x to the right (world -z).
        const Vec3 local{-(to.z - from.z), 0, to.x - from.x};
        t.controlPoints = {{0, 0, 0}, {0, 0, local.z / 3}, {local.x, 0, local.z * 2 / 3}, local};
        return t;
    }
    game::Track& ahead(const std::string& name, const Vec3& from, float length) {
        game::Track& t = track(name, from, length);
        t.gameObject().transform.setEulerAngles({0, 90, 0});
        return t;
    }
    static void link(game::Track& a, game::Track& b) {
        a.NextTrack = &b;
        if (!b.PrevTrack) b.PrevTrack = &a;
    }
    JunctionPlanner::Train train(const game::Track& on, float distance, float speed) {
        JunctionPlanner::Train t;
        t.lead = {map.indexOf(&on), distance};
        t.tail = {map.indexOf(&on), distance - 10};
        t.speed = speed;
        t.carts = 3;
        return t;
    }
};

TEST_F(Planner, TheTrainThatWouldMeetAnotherAtAMergeWaitsAtItsSignalUntilTheWayIsClear) {
    line->gameObject().setActive(false);
    game::Track& west = ahead("West", {-60, 0, 0}, 50);
    game::Track& south = curve("South", {-60, 0, -24}, {-10, 0, 0});
    game::Track& east = ahead("East", {-10, 0, 0}, 90);
    link(west, east);
    link(south, east);
    GameObject& signalObject = layoutObject("Signal");
    auto& signal = signalObject.addComponent<game::Signal_Train>();
    auto& zone = volume("StopZone", 0).addComponent<game::AiTrainStop>();
    zone.transform().setPosition(south.pointAt(south.curveLength() - 12));
    zone.Train_Signal = &signal;
    volume("Exit", 0).addComponent<game::TrainObjectiveCount>().transform().setPosition(east.pointAt(80));
    map.read(*layout);
    ASSERT_EQ(map.signals().size(), 1u);
    ASSERT_EQ(map.exits().size(), 1u);

    // Both at cruising speed, each as far from the merge: the one that can be held is.
    const float fromMerge = 30;
    planner.plan(map, {train(west, 50 - fromMerge, 5), train(south, south.curveLength() - fromMerge, 5)});
    EXPECT_EQ(planner.signalRequests()[0].want, Want::Red);
    // The other far off: it goes.
    planner.plan(map, {train(west, 10, 0), train(south, south.curveLength() - fromMerge, 5)});
    EXPECT_EQ(planner.signalRequests()[0].want, Want::Green);
    // Held at the signal while the other comes to the merge, it goes once that one is through.
    JunctionPlanner::Train held = train(south, south.curveLength() - 14, 0);
    held.running = false;
    planner.plan(map, {train(west, 40, 5), held});
    EXPECT_EQ(planner.signalRequests()[0].want, Want::Red);
    planner.plan(map, {train(east, 40, 5), held});
    EXPECT_EQ(planner.signalRequests()[0].want, Want::Green);
}

TEST_F(Planner, ASwitchIsSetForTheExitOfTheColourOfTheNextTrainToReachIt) {
    line->gameObject().setActive(false);
    game::Track& entry = ahead("Entry", {-60, 0, 0}, 40);
    game::Track& up = curve("Up", {-20, 0, 0}, {20, 0, 12});
    game::Track& down = curve("Down", {-20, 0, 0}, {20, 0, -12});
    GameObject& switchObject = layoutObject("Switch");
    switchObject.setActive(false);
    auto& points = switchObject.addComponent<game::TurnTrigger_AITrain>();
    points.EntryTrack = &entry;
    points.LeftTrack = &up;
    points.RightTrack = &down;
    switchObject.setActive(true);
    for (auto [piece, colour] :
         {std::pair{&up, game::ColorMatch::Blue}, std::pair{&down, game::ColorMatch::Red}}) {
        auto& exit = volume("ColourExit", 0).addComponent<game::TrainMatchCount>();
        exit.transform().setPosition(piece->pointAt(piece->curveLength() - 4));
        exit.ColorPass = colour;
    }
    map.read(*layout);
    ASSERT_EQ(map.switches().size(), 1u);
    for (auto [colour, want] :
         {std::pair{game::ColorMatch::Red, Want::Right}, std::pair{game::ColorMatch::Blue, Want::Left}}) {
        auto t = train(entry, 20, 5);
        t.colour = colour;
        planner.plan(map, {t});
        EXPECT_EQ(planner.switchRequests()[0].want, want);
        EXPECT_GT(planner.switchRequests()[0].due, 0);
    }
}

TEST_F(Planner, TravelFollowsTheDriveFromRestAndAtSpeed) {
    // The drive pushes towards 12 a second, and the carts' drag holds a plain train just under 5.
    EXPECT_NEAR(planner.travel(0, 30) / 30, 5 - 5.0f / (0.3f * 30), 0.3f);
    EXPECT_NEAR(planner.travel(5, 2), 10, 0.2f);
    EXPECT_LT(planner.travel(0, 2), planner.travel(3, 2));
}

}  // namespace
