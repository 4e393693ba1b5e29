// The shipped career levels as content: together they lay out every kind of trackside element,
// wired the way the locomotive and the level controller expect.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "game/career/AnimalsMove.h"
#include "game/career/ApplyForce.h"
#include "game/career/CharEnabler.h"
#include "game/career/Civilian.h"
#include "game/career/Door.h"
#include "game/career/HornZone.h"
#include "game/career/LevelComoplete.h"
#include "game/career/LevelController.h"
#include "game/career/OnChnageText.h"
#include "game/career/ParkingSpot.h"
#include "game/career/Passenger.h"
#include "game/career/PassengerSelect.h"
#include "game/career/Patrol.h"
#include "game/career/People.h"
#include "game/career/RustRemoval.h"
#include "game/career/SignalXPTrigger.h"
#include "game/career/SpeedZone.h"
#include "game/career/TrainMatSwitcher.h"
#include "game/career/TurnTrigger.h"
#include "game/career/particleScript.h"
#include "game/economy/Train_Selection.h"
#include "game/junction/TrainSelect.h"
#include "game/rail/AITrigger.h"
#include "game/rail/Signal.h"
#include "game/rail/Track.h"
#include "game/traffic/TrafficTouchLevelFail.h"
#include "game/traffic/city_Traffic.h"
#include "game/traffic/prepareRoad.h"

namespace {

using engine::GameObject;

// What a level holds, by the marks the locomotive reads: names, tags and carried components.
struct LevelContents {
    // Multisets keep duplicates, so count() tells how many objects carry a name or tag. Two
    // objects tagged ParkingTrigger give 2, where a plain set would stop at 1 and the station
    // checks could not tell one from several.
    std::multiset<std::string> names, tags;
    // Each counter is the number of objects that matched in one level's tree. It starts at 0, so a
    // level that fails to load reports nothing instead of garbage.
    int signals = 0, signalVolumes = 0, startTriggers = 0, crossedTriggers = 0, hornZones = 0, speedZones = 0,
        turnSwitches = 0, endsOfLine = 0, curves = 0;
    // These counters are compared only in the hazard level test. The test that merges the first
    // three levels does not add them up, so a new check there on one of them needs its own merging
    // line.
    int herds = 0, blasts = 0, effects = 0, trainChoosers = 0, crossings = 0, roadVehicles = 0, works = 0;
};

// A load error is reported without stopping the caller, and the prefab may come back empty, so
// callers test it before they use its root. The loader is local to the call, and the returned
// prefab outlives it.
engine::Prefab shipped(const std::string& name) {
    engine::SceneLoader loader(std::filesystem::path(TRACKSIDE_SOURCE_DIR) / "content");
    engine::LoadErrors errors;
    engine::Prefab prefab = loader.prefab(name, errors);
    EXPECT_TRUE(errors.empty()) << name;
    return prefab;
}

// Passing true also searches inactive objects, which matters because parts such as the passenger
// groups start hidden. An empty prefab gives an empty list. The pointers lead into the prefab's
// own tree, so the prefab has to stay alive while they are used.
template <class T>
std::vector<T*> everyIn(const engine::Prefab& prefab) {
    return prefab ? prefab.root->getComponentsInChildren<T>(true) : std::vector<T*>{};
}

// Loads the level afresh on each call and walks its whole tree once. The file name is built as
// "Level0" plus the number, so only 0 to 9 work: 7 gives Level07, but 10 would give Level010.
LevelContents contentsOf(int level) {
    engine::SceneLoader loader(std::filesystem::path(TRACKSIDE_SOURCE_DIR) / "content");
    engine::LoadErrors errors;
    const engine::Prefab prefab = loader.prefab("career/Level0" + std::to_string(level), errors);
    EXPECT_TRUE(errors.empty());
    LevelContents c;
    // With no prefab there is no root to walk. The zeroed counts go back to the caller, whose own
    // expectations then decide, and nothing dereferences a null root.
    if (!prefab) return c;
    const GameObject& root = *prefab.root;
    // The controller has to sit on the root object itself, because getComponent does not look at
    // children. The other tests here fetch it from the root in the same way.
    EXPECT_NE(root.getComponent<game::LevelController>(), nullptr);
    // The walk calls itself, so it needs a named std::function that it can capture by reference.
    // It never asks whether an object is active, so hidden parts of a level count as well.
    std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
        c.names.insert(o.name);
        c.tags.insert(o.tag);
        // The comparison yields a bool that adds 0 or 1, so an object counts at most once per
        // component type, however many components of that type it carries.
        c.signals += o.getComponent<game::Signal>() != nullptr;
        c.signalVolumes += o.getComponent<game::SignalXPTrigger>() != nullptr;
        if (const auto* t = o.getComponent<game::AITrigger>()) {
            // A trigger counts only when its references are filled in. A start trigger needs both
            // a signal and a train, while a crossed trigger needs just the signal. One placed in
            // the level but left unwired adds nothing, so the later "greater than 0" checks also
            // prove the wiring.
            c.startTriggers +=
                t->TriggerType == game::TriggerType::StartTrigger && t->SignalObj && t->AITrain;
            c.crossedTriggers += t->TriggerType == game::TriggerType::CrosedTrigger && t->SignalObj;
        }
        c.hornZones += o.getComponent<game::HornZone>() != nullptr;
        c.speedZones += o.getComponent<game::SpeedZone>() != nullptr;
        c.turnSwitches += o.getComponent<game::TurnTrigger>() != nullptr;
        c.endsOfLine += o.getComponent<game::LevelComoplete>() != nullptr;
        // Any track shape other than Straight counts as a curve, so a newly added shape would
        // count too.
        if (const auto* t = o.getComponent<game::Track>()) c.curves += t->shape != game::TrackShape::Straight;
        c.herds += o.getComponent<game::AnimalsMove>() != nullptr;
        c.blasts += o.getComponent<game::ApplyForce>() != nullptr;
        c.effects += o.getComponent<game::particleScript>() != nullptr;
        c.trainChoosers += o.getComponent<game::TrainSelect>() != nullptr;
        c.crossings += o.getComponent<game::city_Traffic>() != nullptr;
        c.roadVehicles += o.getComponent<game::TrafficTouchLevelFail>() != nullptr;
        c.works += o.getComponent<game::prepareRoad>() != nullptr;
        for (const auto& child : o.children()) visit(*child);
    };
    visit(root);
    return c;
}

TEST(CareerLevelContent, TheThreeLevelsTogetherUseEveryTracksideElement) {
    LevelContents all;
    // Holds the highest station count of a single level, not the sum. Three levels with one
    // station each would add up to 3, yet they must fail the check for at least two in one level.
    int mostStations = 0;
    for (int level = 0; level < 3; ++level) {
        const LevelContents c = contentsOf(level);
        // Curves are checked level by level inside the loop, so a straight level cannot hide
        // behind a winding one. That is why they are not added to the merged totals.
        EXPECT_GT(c.curves, 0) << "level " << level << " has no curve";
        mostStations = std::max(mostStations, int(c.tags.count("ParkingTrigger")));
        all.names.insert(c.names.begin(), c.names.end());
        all.tags.insert(c.tags.begin(), c.tags.end());
        all.signals += c.signals;
        all.signalVolumes += c.signalVolumes;
        all.startTriggers += c.startTriggers;
        all.crossedTriggers += c.crossedTriggers;
        all.hornZones += c.hornZones;
        all.speedZones += c.speedZones;
        all.turnSwitches += c.turnSwitches;
        all.endsOfLine += c.endsOfLine;
        // A switch has an indicator volume telling the way before it.
        if (c.turnSwitches > 0) {
            // Either side is enough, and the check runs per level: an indicator in level 0 does
            // not make up for a switch without one in level 1.
            EXPECT_GT(c.names.count("LeftTurnIndicator") + c.names.count("RightTurnIndicator"), 0u)
                << "level " << level;
        }
    }
    EXPECT_GE(mostStations, 2) << "no level has several stations";
    EXPECT_GT(all.signals, 0);
    EXPECT_GT(all.signalVolumes, 0);
    EXPECT_GT(all.startTriggers, 0) << "no crossing computer train is started by the player";
    EXPECT_GT(all.crossedTriggers, 0) << "no crossing computer train turns its signal green";
    EXPECT_GT(all.hornZones, 0);
    EXPECT_GT(all.tags.count("XPTrigger"), 0u);
    EXPECT_GT(all.speedZones, 0);
    EXPECT_GT(all.turnSwitches, 0);
    EXPECT_GT(all.endsOfLine, 0);
    EXPECT_GT(all.tags.count("Brake"), 0u);
    // The two barricade tags are added together, so either kind satisfies the check.
    EXPECT_GT(all.tags.count("Barricade") + all.tags.count("SpotBarricade"), 0u);
    for (const char* view : {"LeftSideView", "RoadView", "TopView"})
        EXPECT_GT(all.tags.count(view), 0u) << view;
    // These elements are looked up by object name, whereas the camera views above are looked up by
    // tag. Renaming one of these objects in the content makes this loop fail.
    for (const char* help :
         {"CamerRotateHelp", "PinchHelp", "CamHelp", "SpeedLow", "LeftTurnHelp", "HornZoneHelp", "SignalHelp",
          "BrakeHelpEnd", "HideIndicators", "LeftTurnIndicator", "RightTurnIndicator"})
        EXPECT_GT(all.names.count(help), 0u) << help;
}

TEST(CareerLevelContent, EveryTrainCarriesEachPassengerGroupAsWalkingFiguresAndDoors) {
    const engine::Prefab train = shipped("career/PlayerTrain");
    ASSERT_TRUE(train);
    const auto selects = everyIn<game::PassengerSelect>(train);
    ASSERT_EQ(selects.size(), 1u);
    const game::PassengerSelect& s = *selects.front();
    // The list holds addresses of the group members, so one loop checks all eight and the handles
    // are not copied. Hence the double dereference below: once for the member, once for the object
    // it refers to.
    for (const auto* group : {&s.Passanger, &s.Students, &s.ArmyOfficer, &s.PoliceOfficer, &s.Childs,
                              &s.Prisoners, &s.Doctors, &s.OfficePassengers}) {
        ASSERT_TRUE(*group);
        EXPECT_FALSE((*group)->activeSelf()) << (*group)->name << ": groups start hidden";
        // The search has to include inactive objects, since the group was just checked to be
        // switched off and its riders would otherwise be missed.
        const auto riders = (*group)->getComponentsInChildren<game::Passenger>(true);
        EXPECT_GE(riders.size(), 2u) << (*group)->name;
        for (const game::Passenger* p : riders) {
            EXPECT_GE(p->Child->getComponentsInChildren<engine::MeshRenderer>(true).size(), 5u)
                << (*group)->name << ": a figure of head, body, arms and legs";
            EXPECT_GE(p->PathGroup->childCount(), 2u);
            EXPECT_GE(p->outPathGroup->childCount(), 2u);
        }
    }
    EXPECT_EQ(everyIn<game::Door>(train).size(), 2u) << "a door on each coach";
    EXPECT_FALSE(everyIn<game::TrainMatSwitcher>(train).empty());
}

TEST(CareerLevelContent, LevelsThreeToSixEachAskTheirOwnJob) {
    using game::EnvironmentType;
    using game::PassengerType;
    struct Case {
        int level;
        PassengerType kind;
        EnvironmentType env;
    };
    for (const Case& c : {Case{3, PassengerType::PickChilds, EnvironmentType::Desert},
                          Case{4, PassengerType::PickDoctors, EnvironmentType::City},
                          Case{5, PassengerType::TrainWash, EnvironmentType::Jungle},
                          Case{6, PassengerType::OilFilling, EnvironmentType::Desert}}) {
        const engine::Prefab level = shipped("career/Level0" + std::to_string(c.level));
        // An ASSERT leaves the whole test, not just this round of the loop. Once the loop has
        // finished, levels 3 to 6 are known to load and to have a controller, which the later
        // blocks rely on when they use the root directly.
        ASSERT_TRUE(level);
        const auto* controller = level.root->getComponent<game::LevelController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->CurrentPassenger, c.kind) << c.level;
        EXPECT_EQ(controller->Env, c.env) << c.level;
        const LevelContents contents = contentsOf(c.level);
        EXPECT_GT(contents.curves, 0) << c.level;
        // The wash level is expected to have no parking trigger at all, and each of the other
        // three exactly two.
        EXPECT_EQ(contents.tags.count("ParkingTrigger"), c.kind == PassengerType::TrainWash ? 0u : 2u)
            << c.level;
    }

    const engine::Prefab city = shipped("career/Level04");
    EXPECT_GE(everyIn<game::People>(city).size(), 4u);
    EXPECT_FALSE(everyIn<game::Patrol>(city).empty());
    EXPECT_FALSE(everyIn<game::Civilian>(city).empty());
    const auto spots = everyIn<game::ParkingSpot>(city);
    ASSERT_EQ(spots.size(), 1u);
    // The parking spot needs one child shape per train, so a change to TrainCount has to be
    // matched in this level's content.
    EXPECT_EQ(int(spots.front()->ShapesParent->childCount()), game::Train_Selection::TrainCount);

    const engine::Prefab wash = shipped("career/Level05");
    EXPECT_TRUE(wash.root->getComponent<game::LevelController>()->ShowFullControls) << "no doors to work";
    EXPECT_EQ(contentsOf(5).tags.count("WashTrain"), 1u);
    EXPECT_EQ(everyIn<game::RustRemoval>(wash).size(), 1u);

    const engine::Prefab oil = shipped("career/Level06");
    EXPECT_TRUE(oil.root->getComponent<game::LevelController>()->OilTrain);
    const auto gauges = everyIn<game::OnChnageText>(oil);
    ASSERT_EQ(gauges.size(), 1u);
    bool approachShowsGauge = false;
    // Compares object identity, which works because the gauge and the enablers come from the same
    // loaded prefab; a second load would create different objects. One enabler that is switched on
    // and points at the gauge is enough, whatever the others do.
    for (const auto* enabler : everyIn<game::CharEnabler>(oil))
        approachShowsGauge |= enabler->enabler && enabler->CharSet.get() == &gauges.front()->gameObject();
    EXPECT_TRUE(approachShowsGauge) << "the depot's approach shows the oil gauge";
}

// Levels 7 to 9 each carry the hazards they are built around, with the passengers, scenery and
// train options the level's controller hands on.
TEST(CareerLevelContent, TheHazardLevelsCarryTheirHazards) {
    struct Case {
        int level;
        game::PassengerType passengers;
        game::EnvironmentType scenery;
        bool helicopters, police, luggage;
        int herds, obstacles, blasts, effects, aiTrainCarts, trainChoosers, crossings, roadVehicles, works;
    };
    using P = game::PassengerType;
    using E = game::EnvironmentType;
    // The rows are filled by position, so their order must follow the struct's fields. In the
    // level 8 row, the numbers 0, 0, 1, 2 mean no herds, no obstacles, one blast and two effects.
    const Case cases[] = {
        {7, P::Pick_PoliceOfficers, E::City, true, true, true, 1, 1, 0, 0, 0, 0, 0, 0, 0},
        {8, P::Pick_ArmyOfficers, E::Desert, true, false, true, 0, 0, 1, 2, 0, 0, 0, 0, 0},
        // Five computer trains of three carts, one per purchasable train.
        {9, P::PickPrisoners, E::City, false, false, false, 0, 0, 0, 0, 15, 1, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        engine::SceneLoader loader(std::filesystem::path(TRACKSIDE_SOURCE_DIR) / "content");
        engine::LoadErrors errors;
        const engine::Prefab prefab = loader.prefab("career/Level0" + std::to_string(c.level), errors);
        ASSERT_TRUE(prefab);
        const auto* options = prefab.root->getComponent<game::LevelController>();
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(options->CurrentPassenger, c.passengers);
        EXPECT_EQ(options->Env, c.scenery);
        EXPECT_EQ(options->HeliFollow, c.helicopters);
        EXPECT_EQ(options->PoliceHeli, c.police);
        EXPECT_EQ(options->LuggageTrain, c.luggage);
        // This loads the level a second time, and it is this load that checks the error list; the
        // one above only requires that a prefab came back.
        const LevelContents got = contentsOf(c.level);
        // The counts are compared exactly, zeros included, so a hazard that strays into another
        // level fails just like a missing one.
        EXPECT_EQ(got.herds, c.herds);
        EXPECT_EQ(int(got.tags.count("Obstacle")), c.obstacles);
        EXPECT_EQ(got.blasts, c.blasts);
        EXPECT_EQ(got.effects, c.effects);
        EXPECT_EQ(int(got.tags.count("AITrain")), c.aiTrainCarts);
        EXPECT_EQ(got.trainChoosers, c.trainChoosers);
        EXPECT_EQ(got.crossings, c.crossings);
        EXPECT_EQ(got.roadVehicles, c.roadVehicles);
        EXPECT_EQ(got.works, c.works);
        EXPECT_EQ(got.tags.count("ParkingTrigger"), 2u) << "a station to stop at and the last one";
    }
}

}  // namespace
