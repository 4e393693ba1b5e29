// Passengers, doors, the passenger groups, the parking bay and the figures around stations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TracksideLevel.h"
#include "engine/anim/Animator.h"
#include "engine/core/Action.h"
#include "game/career/Civilian.h"
#include "game/career/Door.h"
#include "game/career/ParentNull.h"
#include "game/career/ParkingSpot.h"
#include "game/career/Passenger.h"
#include "game/career/PassengerSelect.h"
#include "game/career/Patrol.h"
#include "game/career/People.h"

namespace tracksidetest {
namespace {

using engine::Vec3;

// A figure's state machine as the content builds it: "CurAnim" picks, "Transit" moves.
engine::Animator& figureAnimator(GameObject& figure) {
    // Both transitions list the Transit trigger together with a CurAnim value, so a script has to
    // set the number and raise the trigger to change state. CurAnim 1 leads to "Walk" and 0 to
    // "Stand"; any other value, such as the 3 used for the civilian below, matches neither.
    auto& anim = figure.addComponent<engine::Animator>();
    anim.parameters = {{"CurAnim", engine::AnimatorParameterType::Int, 0},
                       {"Transit", engine::AnimatorParameterType::Trigger, 0}};
    anim.states = {{"Stand", 1, true, {}}, {"Walk", 1, true, {}}};
    for (const auto& [to, value] : {std::pair{"Walk", 1.0f}, std::pair{"Stand", 0.0f}}) {
        engine::AnimatorTransition t;
        t.to = to;
        t.conditions = {{"Transit", engine::AnimatorConditionMode::Trigger, 0},
                        {"CurAnim", engine::AnimatorConditionMode::Equals, value}};
        anim.transitions.push_back(t);
    }
    return anim;
}

// Fixture for whatever hangs below the player's train: it builds one passenger with its paths and
// sends the train's messages. Tests that need no passenger use it for the level and world alone.
class Stations : public TracksideLevel {
protected:
    // Builds a path as a group object whose "Point" children stand in walking order, since the
    // passenger is handed the group and not a list of positions.
    GameObject& points(const std::string& name, const std::vector<Vec3>& at) {
        GameObject& group = train->addChild(name);
        for (const Vec3& p : at) group.addChild("Point").transform.setPosition(p);
        return group;
    }
    // A passenger of the player's train, standing at (4, 1, 0) beside the door at (1, 1, 0).
    game::Passenger& passenger() {
        // The holder stays inactive until the figure and both paths are assigned, so nothing in
        // the passenger starts up with half its fields empty.
        GameObject& holder = train->addChild("Passenger");
        holder.setActive(false);
        holder.transform.localPosition = {4, 1, 0};
        auto& p = holder.addComponent<game::Passenger>();
        p.Child = &holder.addChild("Figure");
        // Kept in the fixture so that a test can read the figure's animation state after the walk
        // has changed it.
        figure = &figureAnimator(*p.Child);
        // The way in starts from where the passenger stands, so it runs x 4, 2.5, 1 and is 3 units
        // long. The way out runs x 1, 3, 6 and is 5 units long.
        p.PathGroup = &points("In", {{2.5f, 1, 0}, {1, 1, 0}});
        p.outPathGroup = &points("Out", {{1, 1, 0}, {3, 1, 0}, {6, 1, 0}});
        holder.setActive(true);
        return p;
    }
    // The message goes to the train object; the passenger or door under test is its child and has
    // to respond from there.
    void send(const char* message) { engine::sendMessage(*train, message); }
    Vec3 at(const game::Passenger& p) const { return p.transform().position(); }

    engine::Animator* figure = nullptr;
};

TEST_F(Stations, APassengerBoardsInSixSecondsAfterItsDelay) {
    game::Passenger& p = passenger();
    send("StepIn");
    run(0.6f);
    EXPECT_NEAR(glm::distance(at(p), Vec3(4, 1, 0)), 0, 1e-3f) << "still waiting out its delay";
    run(3);
    // Halfway along a 3-unit path in time is halfway along it in distance.
    EXPECT_NEAR(at(p).x, 2.5f, 0.05f);
    EXPECT_EQ(figure->currentState(), "Walk");
    run(2.9f);
    EXPECT_TRUE(p.Child->activeSelf()) << "not in yet at 6.5 s";
    run(0.2f);
    EXPECT_FALSE(p.Child->activeSelf());
    EXPECT_NEAR(glm::distance(at(p), Vec3(1, 1, 0)), 0, 1e-3f);
}

TEST_F(Stations, APassengerAlightsInFiveSecondsAfterOneSecond) {
    game::Passenger& p = passenger();
    // The figure is hidden first, as if already aboard, so the next check shows that StepOut
    // itself brought it back.
    p.Child->setActive(false);
    send("StepOut");
    // No time is run between the message and these two checks: showing the figure and placing it
    // at the door must happen within the StepOut call.
    EXPECT_TRUE(p.Child->activeSelf());
    EXPECT_NEAR(glm::distance(at(p), Vec3(1, 1, 0)), 0, 1e-3f) << "set down at the door";
    run(1);
    EXPECT_NEAR(at(p).x, 1, 0.01f);
    // That makes 5.9 s in all, just short of the 1 s wait plus the 5 s walk. The next 0.2 s
    // carries it past 6 s, where the figure is hidden at the last point.
    run(4.9f);
    EXPECT_TRUE(p.Child->activeSelf());
    run(0.2f);
    EXPECT_FALSE(p.Child->activeSelf());
    EXPECT_NEAR(glm::distance(at(p), Vec3(6, 1, 0)), 0, 1e-3f);
}

TEST_F(Stations, CustomTimeSetsTheWalkBothWays) {
    game::Passenger& p = passenger();
    p.CustomTime = true;
    p.Custom_InOutTime = 2;
    // With no delay, the 2 s custom time is all that is left to wait for, so 2.1 s is enough. At
    // the usual 6 s the figure would still be walking and visible.
    p.StepInDelay = 0;
    send("StepIn");
    run(2.1f);
    EXPECT_FALSE(p.Child->activeSelf());
}

TEST_F(Stations, RepositionShowsAHiddenFigureStandingAtItsStart) {
    game::Passenger& p = passenger();
    send("StepIn");
    // Long enough to be past the delay and partway along the path, so Reposition has to cancel a
    // walk and not merely a wait.
    run(3);
    send("Reposition");
    EXPECT_TRUE(p.Child->activeSelf());
    EXPECT_NEAR(glm::distance(p.transform().localPosition, Vec3(4, 1, 0)), 0, 1e-4f);
    // This reaches 8 s after StepIn, beyond the 6.6 s at which the cancelled walk would have
    // hidden the figure. A walk left running would show up here.
    run(5);
    EXPECT_TRUE(p.Child->activeSelf()) << "the walk that was under way is over";
    EXPECT_NEAR(glm::distance(p.transform().localPosition, Vec3(4, 1, 0)), 0, 1e-4f);
    EXPECT_EQ(figure->getInteger("CurAnim"), 0);
    EXPECT_EQ(figure->currentState(), "Stand");
}

TEST_F(Stations, DoorsOpenAndCloseOnTheTrainsMessages) {
    GameObject& door = train->addChild("Door");
    door.setActive(false);
    auto& anim = door.addComponent<engine::Animator>();
    anim.parameters = {{"Open", engine::AnimatorParameterType::Trigger, 0},
                       {"Close", engine::AnimatorParameterType::Trigger, 0}};
    // "Shut" and "Closed" are separate states so that the final check cannot pass on a door that
    // stayed in its starting state.
    anim.states = {{"Shut", 1, true, {}}, {"Opened", 1, true, {}}, {"Closed", 1, true, {}}};
    engine::AnimatorTransition open, close;
    open.to = "Opened";
    open.condition = "Open";
    close.to = "Closed";
    close.condition = "Close";
    anim.transitions = {open, close};
    door.addComponent<game::Door>().Anim = &anim;
    // Activated last, when the door already has its animator and the animator its transitions.
    door.setActive(true);
    send("OpenDoor");
    run(0.1f);
    EXPECT_EQ(anim.currentState(), "Opened");
    send("CloseDoor");
    run(0.1f);
    EXPECT_EQ(anim.currentState(), "Closed");
}

TEST_F(Stations, ThePassengerKindPicksTheGroupShown) {
    using game::PassengerType;
    struct Case {
        PassengerType kind;
        const char* shown;  // "" for none
    };
    const Case cases[] = {
        {PassengerType::None, "Passanger"},
        {PassengerType::PickPassengers, "Passanger"},
        {PassengerType::PickStudents, "Students"},
        {PassengerType::PickPrisoners, "Prisoners"},
        {PassengerType::Pick_PoliceOfficers, "PoliceOfficer"},
        {PassengerType::Pick_ArmyOfficers, "ArmyOfficer"},
        {PassengerType::PickDoctors, "Doctors"},
        {PassengerType::PickChilds, "Childs"},
        {PassengerType::OfficePassengers, "OfficePassengers"},
        {PassengerType::TrainWash, ""},
        {PassengerType::OilFilling, ""},
        {PassengerType::ArmyLuggage, ""},
    };
    // This order must match the fields array below: index i ties a name to the field that receives
    // the group of that name.
    const char* names[] = {"Passanger", "Students",  "ArmyOfficer", "PoliceOfficer",
                           "Childs",    "Prisoners", "Doctors",     "OfficePassengers"};
    for (const Case& c : cases) {
        // The level's kind is set before the component exists, so it cannot pick up the previous
        // case's value.
        level->CurrentPassengers = c.kind;
        GameObject& holder = world.create("Passengers");
        auto& select = holder.addComponent<game::PassengerSelect>();
        std::vector<engine::Ref<GameObject>*> fields{
            &select.Passanger, &select.Students,  &select.ArmyOfficer, &select.PoliceOfficer,
            &select.Childs,    &select.Prisoners, &select.Doctors,     &select.OfficePassengers};
        // Groups start in the opposite state to the one under test. For "Students" all eight begin
        // hidden and one must be switched on; for a kind with no group all eight begin shown and
        // must be switched off.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            *fields[i] = &holder.addChild(names[i]);
            // Wash and oil runs switch every group off, even one the scene left on.
            (*fields[i])->setActive(c.shown[0] == 0);
        }
        // The component was added to an active object before its fields were filled, so the choice
        // has to be made during this frame.
        run(1.0f / 60);
        for (std::size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ((*fields[i])->activeSelf(), std::string(names[i]) == c.shown)
                << names[i] << " for kind " << int(c.kind);
        world.destroy(holder);
    }
}

TEST_F(Stations, TheParkingBayShowsTheSelectedTrainsShapeOnly) {
    GameObject& bay = world.create("ParkingSpot");
    GameObject& shapes = bay.addChild("Shapes");
    for (int i = 1; i <= 3; ++i) shapes.addChild("Train" + std::to_string(i));
    // SelTrain counts from 1 while children count from 0, so train 2 is child(1).
    level->SelTrain = 2;
    bay.addComponent<game::ParkingSpot>().ShapesParent = &shapes;
    run(1.0f / 60);
    EXPECT_FALSE(shapes.child(0)->activeSelf());
    EXPECT_TRUE(shapes.child(1)->activeSelf());
    EXPECT_FALSE(shapes.child(2)->activeSelf());
}

// Fixture for a walker with three waypoints in an L: 10 units along x, then 10 along z. The
// waypoints are separate objects in the world, so they stay put when the walker moves.
class Pedestrian : public TracksideLevel {
protected:
    game::People& person() {
        GameObject& p = world.create("Pedestrian");
        p.setActive(false);
        auto& people = p.addComponent<game::People>();
        for (const Vec3& at : {Vec3(10, 0, 0), Vec3(20, 0, 0), Vec3(20, 0, 10)}) {
            GameObject& w = world.create("Waypoint");
            w.transform.setPosition(at);
            people.Waypoints.push_back(&w);
        }
        p.setActive(true);
        return people;
    }
};

TEST_F(Pedestrian, WithNoFirstTargetItStandsStillUntilGivenOne) {
    game::People& p = person();
    // Checked before any time is run, so the placement at the first waypoint must happen on
    // activation.
    EXPECT_NEAR(glm::distance(p.transform().position(), Vec3(10, 0, 0)), 0, 1e-4f)
        << "placed at its waypoint";
    run(3);
    EXPECT_NEAR(glm::distance(p.transform().position(), Vec3(10, 0, 0)), 0, 1e-4f);
    p.Target = p.Waypoints[1];
    run(3);
    const float x = p.transform().position().x;
    EXPECT_GT(x, 12);
    EXPECT_LT(x, 20) << "eases in, never past the target";
}

TEST_F(Pedestrian, EachFinishVolumeHandsOnTheNextWaypointRoundTheLoop) {
    game::People& p = person();
    GameObject& finish = world.create("Finish");
    finish.tag = "Finish";
    auto& volume = finish.addComponent<engine::BoxCollider>();
    GameObject& other = world.create("Other");
    auto& notFinish = other.addComponent<engine::BoxCollider>();
    // This collider's object is not tagged "Finish", so the index must stay at 0. Trigger enters
    // are called directly here, which leaves physics and timing out of the test.
    p.onTriggerEnter(notFinish);
    EXPECT_EQ(p.indexValue, 0);
    // The last step goes from 2 back to 0, which covers the wrap at the end of a three-entry list.
    for (int expected : {1, 2, 0}) {
        p.onTriggerEnter(volume);
        EXPECT_EQ(p.indexValue, expected);
        EXPECT_EQ(p.Target.get(), p.Waypoints[std::size_t(expected)].get());
    }
    // The loop ended with waypoint 0 as target, which is where the walker already stands. One more
    // step aims it at waypoint 1, 10 units off, so standing still after StopHim and moving after
    // MoveHim both mean something.
    p.onTriggerEnter(volume);
    p.StopHim();
    const Vec3 stopped = p.transform().position();
    run(2);
    EXPECT_NEAR(glm::distance(p.transform().position(), stopped), 0, 1e-4f);
    p.MoveHim();
    run(2);
    EXPECT_GT(glm::distance(p.transform().position(), stopped), 0.5f);
}

// Fixture for a walker between two ends 10 units apart on z. Pos1 is left where it was created,
// Pos2 is at z 10, and curAnim decides whether the walker stands or paces.
class Patrols : public TracksideLevel {
protected:
    game::Patrol& patrol(int curAnim) {
        GameObject& walker = world.create("Patrol");
        walker.setActive(false);
        walker.transform.setPosition({0, 0, 0});
        anim = &figureAnimator(walker);
        auto& p = walker.addComponent<game::Patrol>();
        p.Pos1 = &world.create("Pos1");
        p.Pos2 = &world.create("Pos2");
        p.Pos2->transform.setPosition({0, 0, 10});
        p.Speed = 2;
        p.curAnim = curAnim;
        walker.setActive(true);
        return p;
    }
    engine::Animator* anim = nullptr;
};

TEST_F(Patrols, APatrolWithCurAnimZeroNeverMovesOrAnimates) {
    game::Patrol& p = patrol(0);
    run(10);
    EXPECT_NEAR(glm::length(p.transform().position()), 0, 1e-5f);
    EXPECT_EQ(anim->currentState(), "Stand");
    // The trigger must not even be left pending, because a later change of CurAnim would then
    // start a transition.
    EXPECT_FALSE(anim->isTriggerSet("Transit"));
}

TEST_F(Patrols, AWalkingPatrolPacesBetweenItsEnds) {
    game::Patrol& p = patrol(1);
    // At Speed 2 the walker covers 2 units in this second, hence the expected z of 2.
    run(1);
    EXPECT_EQ(anim->currentState(), "Walk");
    EXPECT_NEAR(p.transform().position().z, 2, 0.05f);
    // 3.5 s in it is within 3 of Pos2 and turns back.
    run(2.6f);
    EXPECT_EQ(p.Target, p.Pos1->transform.position());
    // It turned at about z 7 and walks back at 2 units/s, so z has dropped well below 7.2 by now
    // and its forward points along negative z.
    run(1);
    EXPECT_LT(p.transform().position().z, 7.2f);
    EXPECT_GT(p.transform().forward().z * -1, 0.99f) << "faces the way it walks";
}

TEST_F(Stations, ACivilianStandsInItsOwnStateAndParentNullLeavesItsParent) {
    GameObject& bench = world.create("Platform");
    // The platform at (5, 1, 3) plus the local offset (1, 0, 0) puts the figure at (6, 1, 3) in
    // the world, the place it must keep after leaving its parent.
    bench.transform.setPosition({5, 1, 3});
    GameObject& figure = bench.addChild("Civilian");
    figure.setActive(false);
    figure.transform.localPosition = {1, 0, 0};
    auto& anim = figureAnimator(figure);
    figure.addComponent<game::Civilian>().initAnim = 3;
    figure.addComponent<game::ParentNull>();
    figure.setActive(true);
    run(1.0f / 60);
    EXPECT_EQ(anim.getInteger("CurAnim"), 3);
    EXPECT_EQ(figure.parent(), nullptr);
    // Moving the old parent afterwards tells a real detachment from one that only looks right: a
    // figure still attached would be carried off with the platform.
    bench.transform.setPosition({50, 0, 0});
    EXPECT_NEAR(glm::distance(figure.transform.position(), Vec3(6, 1, 3)), 0, 1e-4f);
}

}  // namespace
}  // namespace tracksidetest
