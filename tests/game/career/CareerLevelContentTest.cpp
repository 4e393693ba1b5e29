// The shipped career levels as content: together they lay out every kind of trackside element,
// wired the way the locomotive and the level controller expect.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "game/career/AnimalsMove.h"
#include "game/career/ApplyForce.h"
#include "game/career/HornZone.h"
#include "game/career/LevelComoplete.h"
#include "game/career/LevelController.h"
#include "game/career/Signal.h"
#include "game/career/SignalXPTrigger.h"
#include "game/career/SpeedZone.h"
#include "game/career/Track.h"
#include "game/career/TurnTrigger.h"
#include "game/career/particleScript.h"
#include "game/junction/AITrigger.h"
#include "game/junction/TrainSelect.h"
#include "game/traffic/TrafficTouchLevelFail.h"
#include "game/traffic/city_Traffic.h"
#include "game/traffic/prepareRoad.h"

namespace {

using engine::GameObject;

// What a level holds, by the marks the locomotive reads: names, tags and carried components.
struct LevelContents {
    // Multisets keep repeats, so count() gives how many objects share a name or tag. With plain
    // sets, the check for exactly two "ParkingTrigger" tags could never pass, since count() would
    // stop at 1.
    std::multiset<std::string> names, tags;
    int signals = 0, signalVolumes = 0, startTriggers = 0, crossedTriggers = 0, hornZones = 0, speedZones = 0,
        turnSwitches = 0, endsOfLine = 0, curves = 0;
    int herds = 0, blasts = 0, effects = 0, trainChoosers = 0, crossings = 0, roadVehicles = 0, works = 0;
};

// Loads the level's prefab from the source tree's content folder and walks its whole object tree,
// adding each object to the tallies. The checks in here are EXPECTs because gtest's ASSERT macros
// need a function returning void. A prefab that fails to load therefore gives back zero tallies,
// and the caller goes on to its own checks.
LevelContents contentsOf(int level) {
    engine::SceneLoader loader(std::filesystem::path(TRACKSIDE_SOURCE_DIR) / "content");
    engine::LoadErrors errors;
    const engine::Prefab prefab = loader.prefab("career/Level0" + std::to_string(level), errors);
    EXPECT_TRUE(errors.empty());
    LevelContents c;
    if (!prefab) return c;
    const GameObject& root = *prefab.root;
    EXPECT_NE(root.getComponent<game::LevelController>(), nullptr);
    // The lambda calls itself for the children, so it needs a named std::function that it captures
    // by reference; an auto variable could not be used inside its own initializer.
    std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
        c.names.insert(o.name);
        c.tags.insert(o.tag);
        // The comparison is a bool that adds 0 or 1, so these tallies count objects carrying the
        // component.
        c.signals += o.getComponent<game::Signal>() != nullptr;
        c.signalVolumes += o.getComponent<game::SignalXPTrigger>() != nullptr;
        if (const auto* t = o.getComponent<game::AITrigger>()) {
            // Counts only a trigger that is fully wired: a StartTrigger with its signal but no
            // AITrain adds 0.
            c.startTriggers +=
                t->TriggerType == game::TriggerType::StartTrigger && t->SignalObj && t->AITrain;
            // Only the signal link is required for this type; a missing AITrain does not keep it
            // out of the tally.
            c.crossedTriggers += t->TriggerType == game::TriggerType::CrosedTrigger && t->SignalObj;
        }
        c.hornZones += o.getComponent<game::HornZone>() != nullptr;
        c.speedZones += o.getComponent<game::SpeedZone>() != nullptr;
        c.turnSwitches += o.getComponent<game::TurnTrigger>() != nullptr;
        c.endsOfLine += o.getComponent<game::LevelComoplete>() != nullptr;
        // Straight track adds nothing, so a level laid out only with straight pieces ends with 0
        // curves and fails the per-level curve check.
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

// Merges the contents of levels 0 to 2 and checks the totals, so an element may appear in just one
// of them. Two rules hold for each level by itself: it has a curve, and a turn switch comes with
// an indicator.
TEST(CareerLevelContent, TheThreeLevelsTogetherUseEveryTracksideElement) {
    LevelContents all;
    // The largest count in a single level, not a sum: three levels with one station each give 1
    // and fail the check for 2, though their total is 3.
    int mostStations = 0;
    for (int level = 0; level < 3; ++level) {
        const LevelContents c = contentsOf(level);
        EXPECT_GT(c.curves, 0) << "level " << level << " has no curve";
        mostStations = std::max(mostStations, int(c.tags.count("ParkingTrigger")));
        // Inserting the range keeps the repeats, so the merged counts are the sums over the
        // levels.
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
            // Either direction will do, hence the sum: one left indicator and no right one gives 1
            // and passes.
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
    // One kind of barricade in one of the levels is enough.
    EXPECT_GT(all.tags.count("Barricade") + all.tags.count("SpotBarricade"), 0u);
    for (const char* view : {"LeftSideView", "RoadView", "TopView"})
        EXPECT_GT(all.tags.count(view), 0u) << view;
    // Names are compared exactly, so these spellings have to match the object names in the level
    // data letter for letter.
    for (const char* help :
         {"CamerRotateHelp", "PinchHelp", "CamHelp", "SpeedLow", "LeftTurnHelp", "HornZoneHelp", "SignalHelp",
          "BrakeHelpEnd", "HideIndicators", "LeftTurnIndicator", "RightTurnIndicator"})
        EXPECT_GT(all.names.count(help), 0u) << help;
}

// Levels 7 to 9 each carry the hazards they are built around, with the passengers, scenery and
// train options the level's controller hands on.
TEST(CareerLevelContent, TheHazardLevelsCarryTheirHazards) {
    // The rows below fill these fields by position, so a new field has to be added at the same
    // place in each row. The nine trailing ints are the easiest to shift by mistake, as a swapped
    // pair still compiles.
    struct Case {
        int level;
        game::PassengerType passengers;
        game::EnvironmentType scenery;
        bool helicopters, police, luggage;
        int herds, obstacles, blasts, effects, aiTrainCarts, trainChoosers, crossings, roadVehicles, works;
    };
    using P = game::PassengerType;
    using E = game::EnvironmentType;
    // The numbers are exact counts, not minimums: adding a second herd to level 7 fails the test
    // until its row says 2.
    const Case cases[] = {
        {7, P::Pick_PoliceOfficers, E::City, true, true, true, 1, 1, 0, 0, 0, 0, 0, 0, 0},
        {8, P::Pick_ArmyOfficers, E::Desert, true, false, true, 0, 0, 1, 2, 0, 0, 0, 0, 0},
        // Five computer trains of three carts, one per purchasable train.
        {9, P::PickPrisoners, E::City, false, false, false, 0, 0, 0, 0, 15, 1, 1, 2, 1},
    };
    for (const Case& c : cases) {
        // Adds the level number to each failure reported in this pass of the loop, including those
        // raised inside contentsOf.
        SCOPED_TRACE("level " + std::to_string(c.level));
        engine::SceneLoader loader(std::filesystem::path(TRACKSIDE_SOURCE_DIR) / "content");
        engine::LoadErrors errors;
        const engine::Prefab prefab = loader.prefab("career/Level0" + std::to_string(c.level), errors);
        // Fatal, because the next line dereferences the prefab's root. A failure here ends the
        // whole test, so the levels after it go unchecked.
        ASSERT_TRUE(prefab);
        const auto* options = prefab.root->getComponent<game::LevelController>();
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(options->CurrentPassenger, c.passengers);
        EXPECT_EQ(options->Env, c.scenery);
        EXPECT_EQ(options->HeliFollow, c.helicopters);
        EXPECT_EQ(options->PoliceHeli, c.police);
        EXPECT_EQ(options->LuggageTrain, c.luggage);
        // Loads the prefab a second time with its own loader; that call is also the one that
        // requires the list of load errors to be empty.
        const LevelContents got = contentsOf(c.level);
        EXPECT_EQ(got.herds, c.herds);
        // count() returns an unsigned size, so the cast keeps the comparison with the int field
        // between signed values.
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
