// The career bot playing the shipped "GamePlay" levels in a world set up as the runner sets it up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/settings/MemorySettings.h"
#include "engine/ui/Text.h"
#include "game/cameras/FollowTrain.h"
#include "game/career/CareerBot.h"
#include "game/career/CharEnabler.h"
#include "game/career/GameManager.h"
#include "game/career/OnChnageText.h"
#include "game/career/Passenger.h"
#include "game/career/PassengerSelect.h"
#include "game/career/Patrol.h"
#include "game/career/People.h"
#include "game/career/RustRemoval.h"
#include "game/career/TrainController.h"
#include "game/career/TrainMatSwitcher.h"
#include "game/career/TurnSlider.h"
#include "game/rail/Signal.h"
#include "game/rail/TrackCart.h"
#include "game/shell/StoredKeys.h"
#include "support/ShippedScene.h"

namespace {

namespace keys = game::keys;

// Ten minutes of game frames: far more than any level takes.
constexpr int frameLimit = 60 * 60 * 10;

struct LevelCase {
    int level;
    // Every XP volume passed below the limit (+10 each) and the level's signals and horn zones (+100 each).
    int xp;
    // The switch turned the way the level's indicator shows.
    const char* turn;
};

class CareerRun : public ::testing::Test {
protected:
    engine::MemorySettings store;
    engine::World world;
    game::CareerBot* bot = nullptr;
    int frames = 0;
    bool everCrashed = false;
    // Frames spent standing still before a red signal.
    int heldAtRed = 0;

    // Loads the level; the bot plays from the first frame.
    void load(int level) {
        store.setInt(keys::SelectedLevel, level);
        store.setInt(keys::SelectedTrain, 1);
        auto& scenes = testsupport::installShippedServices(world, store);
        bot = &game::CareerBot::install(world);
        ASSERT_TRUE(scenes.loadNow("GamePlay"));
    }
    // Plays until the bot has an outcome, or `most` frames.
    void run(int most = frameLimit) {
        const auto signals = world.findObjectsOfType<game::Signal>(true);
        for (int stop = frames + most; frames < stop && !bot->finished(); ++frames) {
            world.step(1.0f / 60);
            const auto* running = game::GameManager::instance.get();
            if (!running) continue;
            everCrashed = everCrashed || running->Crashed;
            const bool red = std::any_of(signals.begin(), signals.end(), [](auto* s) { return s->SignalOn; });
            if (red && running->TrainSpeed == 0 && running->GameStart) ++heldAtRed;
        }
    }
    // One frame, without run's watch on signals and crashes.
    void frame() {
        world.step(1.0f / 60);
        ++frames;
    }
    void play(int level) {
        load(level);
        run();
    }

    bool logged(const std::string& text) {
        const auto& lines = world.log().lines();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
    }
    bool loggedStarting(const std::string& start) {
        const auto& lines = world.log().lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& l) { return l.text.rfind(start, 0) == 0; });
    }
    int count(const std::string& start) {
        const auto& lines = world.log().lines();
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const auto& l) { return l.text.rfind(start, 0) == 0; }));
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& l : world.log().lines()) std::printf("  log: %s\n", l.text.c_str());
    }
};

class ShippedLevel : public CareerRun, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ShippedLevel, TheBotCompletesTheLevelScoringEveryVolumeWithoutCrashing) {
    const LevelCase c = GetParam();
    play(c.level);
    ASSERT_TRUE(bot->finished()) << "still playing after " << frames << " frames";
    EXPECT_EQ(bot->exitCode(), 0);
    auto* level = game::GameManager::instance.get();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->IsCompleted);
    EXPECT_FALSE(level->Once);
    EXPECT_FALSE(everCrashed) << "the train hit a barricade or took the wrong branch";
    EXPECT_EQ(level->LevelXP, c.xp);
    if (c.turn) {
        EXPECT_TRUE(logged(c.turn));
    }
    EXPECT_TRUE(loggedStarting("CareerBot: level " + std::to_string(c.level) + " completed, XP " +
                               std::to_string(c.xp) + ", game time "));
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel,
                         ::testing::Values(LevelCase{0, 130, nullptr}, LevelCase{1, 130, "TakeTurn False"},
                                           LevelCase{2, 130, "TakeTurn True"}, LevelCase{3, 250, nullptr},
                                           LevelCase{4, 130, nullptr}, LevelCase{5, 120, nullptr},
                                           LevelCase{6, 140, nullptr}, LevelCase{7, 140, nullptr},
                                           LevelCase{8, 350, nullptr},
                                           // Three signals passed green: the computer train's, the road
                                           // crossing's and the works', which hold the train through
                                           // the works' cut scene.
                                           LevelCase{9, 450, nullptr}));

using CareerBotRun = CareerRun;

// Level 1's signal turns red when the train passes the crossing train's start volume; the bot
// waits, and passes once the crossing train has cleared it (+100, never the -50 of a jumped signal).
TEST_F(CareerBotRun, WaitsAtTheRedSignalUntilTheCrossingTrainHasPassed) {
    play(1);
    EXPECT_GT(heldAtRed, 60);
    EXPECT_EQ(game::GameManager::instance->LevelXP, 130);
}

TEST_F(CareerBotRun, ReportsALostLevelOnceWithExitCodeOne) {
    load(0);
    run(600);
    ASSERT_FALSE(bot->finished());
    game::GameManager::instance->LevelFail();
    run(120);
    EXPECT_TRUE(bot->finished());
    EXPECT_EQ(bot->exitCode(), 1);
    EXPECT_EQ(count("CareerBot: level 0 failed, XP "), 1);
    EXPECT_EQ(count("CareerBot: "), 1);
}

// Without the turn slider the train keeps right at level 2's switch, into the spot barricade:
// the bot respawns at once from the life panel, well before its countdown runs out.
TEST_F(CareerBotRun, RespawnsFromTheLifePanelAfterACrash) {
    load(2);
    world.destroy(*world.findObjectOfType<game::TurnSlider>(true));
    while (!everCrashed && frames < frameLimit) run(1);
    ASSERT_TRUE(everCrashed);
    run(60);
    auto* level = game::GameManager::instance.get();
    EXPECT_FALSE(level->Crashed);
    EXPECT_FALSE(level->LifePanel->activeSelf());
    EXPECT_FALSE(level->Once);
}

// The outcome waits for an input script still to be played, so it can press the end panel's
// buttons; the level's end is reported at once all the same.
TEST_F(CareerBotRun, StaysUntilTheInputScriptHasPlayedOut) {
    load(2);
    auto parsed = engine::InputScript::parse("@f60000 tap 10 10\n", "late.txt");
    ASSERT_TRUE(parsed.ok());
    engine::ScriptPlayer::install(world, std::move(parsed.script));
    while (!bot->exitCode() && frames < frameLimit) run(60);
    run(120);
    EXPECT_FALSE(bot->finished());
    EXPECT_EQ(bot->exitCode(), 0);
    EXPECT_EQ(count("CareerBot: level 2 completed"), 1);
}

// Level 3's children board at the start and at the first station and alight at the last: each
// figure of the group goes out of sight three times, and nobody of another group shows. The
// accelerator help never shows on this level.
TEST_F(CareerBotRun, TheChildrenBoardAtBothStopsAndAlightAtTheLast) {
    load(3);
    run(1);
    // The selected train's groups, not another train's.
    auto* select =
        game::GameManager::instance->playerTrain()->getComponentInChildren<game::PassengerSelect>();
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(select->Childs->activeSelf());
    for (const auto* other : {&select->Passanger, &select->Students, &select->Doctors, &select->Prisoners})
        EXPECT_FALSE((*other)->activeSelf());
    const auto riders = select->Childs->getComponentsInChildren<game::Passenger>();
    ASSERT_FALSE(riders.empty());
    std::vector<int> hidden(riders.size(), 0);
    std::vector<bool> was(riders.size(), true);
    bool accelHelpShown = false;
    while (!bot->finished() && frames < frameLimit) {
        frame();
        accelHelpShown |= game::GameManager::instance->AccelHelp->activeSelf();
        for (std::size_t i = 0; i < riders.size(); ++i) {
            const bool shown = riders[i]->Child->activeSelf();
            if (was[i] && !shown) ++hidden[i];
            was[i] = shown;
        }
    }
    EXPECT_EQ(bot->exitCode(), 0);
    for (std::size_t i = 0; i < riders.size(); ++i) EXPECT_EQ(hidden[i], 3) << riders[i]->gameObject().path();
    EXPECT_FALSE(accelHelpShown) << "level 3 teaches nothing new about the accelerator";
}

TEST_F(CareerBotRun, TheCitysPedestriansWalkTheirLoopsAndItsPatrolsPace) {
    load(4);
    run(1);
    const auto walkers = world.findObjectsOfType<game::People>();
    const auto patrols = world.findObjectsOfType<game::Patrol>();
    ASSERT_GE(walkers.size(), 4u);
    ASSERT_FALSE(patrols.empty());
    std::vector<int> firstIndex;
    for (const auto* p : walkers) firstIndex.push_back(p->indexValue);
    std::vector<engine::Vec3> patrolStart;
    for (const auto* p : patrols) patrolStart.push_back(p->transform().position());
    run(60 * 40);
    for (std::size_t i = 0; i < walkers.size(); ++i)
        EXPECT_NE(walkers[i]->indexValue, firstIndex[i]) << "a pedestrian never reached a waypoint";
    for (std::size_t i = 0; i < patrols.size(); ++i)
        EXPECT_GT(glm::distance(patrols[i]->transform().position(), patrolStart[i]), 1.0f);
}

// Before the hospital a volume starts a timeline: the walkers of the square by the platform stop as
// the train pulls in, stand, and walk on 14 s later.
TEST_F(CareerBotRun, TheHospitalSquareStopsForTheArrivingTrainThenWalksOn) {
    load(4);
    run(1);
    engine::GameObject* approach = world.find("HospitalApproach");
    ASSERT_NE(approach, nullptr);
    engine::GameObject* waits = approach->getComponent<game::CharEnabler>()->CharSet.get();
    ASSERT_NE(waits, nullptr);
    EXPECT_EQ(waits->name, "SquareWaitsForTheTrain");
    std::vector<game::People*> square;
    for (game::People* p : world.findObjectsOfType<game::People>())
        if (p->gameObject().path().find("Square") != std::string::npos) square.push_back(p);
    ASSERT_EQ(square.size(), 4u);
    const auto halted = [&] {
        return std::all_of(square.begin(), square.end(), [](auto* p) { return p->StopHere; });
    };
    const auto anyHalted = [&] {
        return std::any_of(square.begin(), square.end(), [](auto* p) { return p->StopHere; });
    };
    while (!waits->activeSelf() && frames < frameLimit && !bot->finished()) {
        ASSERT_FALSE(anyHalted()) << "stopped before the train came";
        run(1);
    }
    ASSERT_TRUE(waits->activeSelf()) << "the train never reached the hospital's approach";
    run(2);
    EXPECT_TRUE(halted());
    std::vector<engine::Vec3> standing;
    for (const auto* p : square) standing.push_back(p->transform().position());
    run(60 * 10);
    for (std::size_t i = 0; i < square.size(); ++i)
        EXPECT_LT(glm::distance(square[i]->transform().position(), standing[i]), 0.01f) << "stands still";
    run(60 * 5);
    for (const auto* p : square) EXPECT_FALSE(p->StopHere) << "walks on";
}

TEST_F(CareerBotRun, TheRustyTrainDrivesIntoTheWashAndComesOutClean) {
    load(5);
    run(1);
    const engine::Material& rust = engine::Materials::install(world).get("TrainRust");
    EXPECT_FLOAT_EQ(rust.getFloat("_RustIntensity"), 0.8f);
    const auto* switcher =
        game::GameManager::instance->playerTrain()->getComponentInChildren<game::TrainMatSwitcher>();
    ASSERT_NE(switcher, nullptr);
    ASSERT_FALSE(switcher->TrainObject.empty());
    for (const auto& renderer : switcher->TrainObject) EXPECT_EQ(renderer->material, "TrainRust");
    run();
    EXPECT_EQ(bot->exitCode(), 0);
    EXPECT_TRUE(logged("Level 5")) << "ended by the wash, not by a station";
    EXPECT_LT(rust.getFloat("_RustIntensity"), 0.05f);
    EXPECT_LT(rust.getFloat("_DirtIntensity"), 0.05f);
}

// Train n drives the shop's model n - 1: a part only that model has, its paint under the wash's
// rust, and a body no longer than the steam engine's (2.8 m either way), clear of the first coach.
TEST_F(CareerBotRun, EachTrainDrivesTheLocomotiveTheShopShowsForIt) {
    load(1);
    run(1);
    const auto* level = game::GameManager::instance.get();
    ASSERT_EQ(level->PlayerTrains.size(), 5u);
    const std::pair<const engine::GameObject*, const char*> cases[] = {
        {level->PlayerTrains[0].get(), "Boiler"},
        {level->PlayerTrains[1].get(), "Hood"},
        {level->PlayerTrains[2].get(), "PantographHead"},
        {level->PlayerTrains[3].get(), "Boiler"},
        {level->PlayerTrains[4].get(), "Nose"},
        {level->LuggageTrain.get(), "Boiler"},
        {level->OilTrain.get(), "Boiler"},
    };
    for (const auto& [train, part] : cases) {
        ASSERT_NE(train, nullptr);
        SCOPED_TRACE(train->name);
        const engine::GameObject* body = train->findChild("Locomotive/Body");
        ASSERT_NE(body, nullptr);
        EXPECT_NE(body->findChild(part), nullptr) << "no " << part;
        const auto* switcher = body->getComponent<game::TrainMatSwitcher>();
        ASSERT_NE(switcher, nullptr);
        EXPECT_FALSE(switcher->TrainObject.empty());
        for (const auto& renderer : switcher->TrainObject) EXPECT_NE(renderer.get(), nullptr);
        for (const auto& shape : body->children()) {
            const auto* mesh = shape->getComponent<engine::MeshRenderer>();
            if (!mesh) continue;
            const engine::Transform& t = shape->transform;
            // Half extents of the unit shape; a cylinder stands 2 high.
            engine::Vec3 half = t.localScale / 2.0f;
            if (mesh->shape == engine::MeshShape::Cylinder) half.y *= 2;
            float reach = std::abs(t.localPosition.z);
            for (int axis = 0; axis < 3; ++axis) {
                engine::Vec3 edge(0);
                edge[axis] = half[axis];
                reach += std::abs((t.localRotation * edge).z);
            }
            EXPECT_LE(reach, 2.8f) << shape->name;
        }
    }
}

TEST_F(CareerBotRun, TheOilTrainFillsAtTheDepotBeforeItDrivesOn) {
    load(6);
    run(1);
    auto* level = game::GameManager::instance.get();
    EXPECT_EQ(level->playerTrain(), level->OilTrain.get());
    auto* gauge = world.findObjectOfType<game::OnChnageText>(true);
    ASSERT_NE(gauge, nullptr);
    const auto* label = gauge->percentageText->getComponent<engine::Text>();
    bool doneBeforeLeaving = false, fillingWhileOpen = false;
    while (!bot->finished() && frames < frameLimit) {
        frame();
        // The valves close once the gauge has said it is full.
        if (level->FinishedStations == 1 && level->DoorsButtons[1]->activeSelf()) {
            doneBeforeLeaving = label->text == "Done ";
            // The player sees the tank fill while the valves are open, not all before they are.
            fillingWhileOpen =
                fillingWhileOpen || (gauge->gameObject().activeInHierarchy() && !doneBeforeLeaving);
        }
    }
    EXPECT_EQ(bot->exitCode(), 0);
    EXPECT_TRUE(doneBeforeLeaving);
    EXPECT_TRUE(fillingWhileOpen);
}

TEST_F(CareerBotRun, TheCameraRigKeepsUpWithTheTrainAlongTheLine) {
    load(1);
    run(1);
    auto* rig = world.findObjectOfType<game::FollowTrain>(true);
    ASSERT_NE(rig, nullptr);
    const auto* controls = game::GameManager::instance->playerTrain()->getComponent<game::TrainController>();
    ASSERT_TRUE(controls && controls->FirstCart);
    const engine::Transform& cart = controls->FirstCart->gameObject().transform;
    const engine::Vec3 start = cart.position();
    run(3600);
    ASSERT_GT(glm::distance(cart.position(), start), 50.0f) << "the train has driven on";
    const engine::Vec3 expected = cart.position() + cart.rotation() * rig->Offset;
    EXPECT_LT(glm::distance(rig->transform().position(), expected), 1e-3f);
}

}  // namespace
