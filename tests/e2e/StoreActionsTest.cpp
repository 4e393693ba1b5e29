// Every player action that writes more than one key, or reads a key to write it back, in the
// shipped scenes: made to fail at each of its store steps in turn (each write and the commit), it
// leaves every key it writes as it was; let through, it changes them all. A purchase and Next are
// also killed at each step, on a store on disk, and the file afterwards holds all or none.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/settings/MemorySettings.h"
#include "engine/settings/SqliteSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/LevelSelection.h"
#include "game/economy/TrainSelection.h"
#include "game/puzzle/GameManager_RollBall.h"
#include "support/CaseName.h"
#include "support/ScratchDirectory.h"
#include "support/ShippedScene.h"
#include "support/StoreFaultPlan.h"
#include "support/StoreValue.h"

namespace {

using engine::StoredValue;
using Values = std::vector<std::pair<std::string, StoredValue>>;
using State = std::vector<std::optional<StoredValue>>;

void press(engine::World& world, const std::string& path) {
    auto* object = world.findPath(path, true);
    ASSERT_NE(object, nullptr) << path;
    auto* button = object->getComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->performAllClickActions();
}

void show(engine::World& world, const std::string& path) {
    auto* object = world.findPath(path, true);
    ASSERT_NE(object, nullptr) << path;
    object->setActive(true);
}

engine::Slider& slider(engine::World& world, const std::string& path) {
    auto* object = world.findPath(path, true);
    EXPECT_NE(object, nullptr) << path;
    return *object->getComponent<engine::Slider>();
}

struct Action {
    const char* name;
    const char* scene;
    Values before;                            // stored before the scene loads
    std::string route;                        // the taps that lead to the action
    int routeFrames;                          // frames played before the action
    std::function<void(engine::World&)> act;  // the action, as the player's press makes it
    std::vector<std::string> keys;            // what it writes: all of them or none
};

// The puzzle level the controller plays, as the level grid and Next leave it chosen.
void choosePuzzleLevel(int pack, int level, int stars) {
    using Game = game::GameManager_RollBall;
    Game::levelMode = Game::STANDART_MODE;
    Game::currentMode_maxLevels = 10;
    Game::currentMode_maxPacks = Game::StandartMode_maxPacks;
    Game::currentPack = pack;
    Game::currentLevel = level;
    if (Game* live = Game::instance) live->stars = stars;
}

// Finishing a level, as the ball's arrival calls it.
void finishPuzzleLevel(int pack, int level, int stars) {
    choosePuzzleLevel(pack, level, stars);
    game::GameManager_RollBall::instance->FinishLevel();
}

// The keys a grid writes the first time it is entered: every level of pack 1, or every pack.
std::vector<std::string> levelGridKeys() {
    std::vector<std::string> keys;
    for (int n = 1; n <= 10; ++n)
        for (const char* end : {"", "stars"}) keys.push_back("LP1_level-" + std::to_string(n) + end);
    return keys;
}
std::vector<std::string> packGridKeys() {
    std::vector<std::string> keys;
    for (int p = 1; p <= 4; ++p)
        for (const char* end : {"", "completed", "stars"})
            keys.push_back("LP_level_pack_" + std::to_string(p) + end);
    return keys;
}

const char* const toTrainPage =
    "@f20 tap-object \"Canvas/Front/PLAY\"\n"
    "@f90 tap-object \"Canvas/LevelSelection/Level (1)\"\n";

const Action actions[] = {
    {"TrainBought",
     "Garage",
     {{"TotalMoney", 1200}},
     std::string(toTrainPage) + "@f120 tap-object \"Canvas/TrainSelection/>\"\n",
     130,
     [](auto& w) { press(w, "Canvas/TrainSelection/BUY"); },
     {"TotalMoney", "TrainUnlocked2"}},
    {"CarBought",
     "Garage",
     {{"TotalMoney", 5000}},
     "@f20 tap-object \"Canvas/Front/CARS\"\n"
     "@f40 tap-object \"Canvas/CarSelection/>\"\n"
     "@f50 tap-object \"Canvas/CarSelection/>\"\n",
     60,
     [](auto& w) { press(w, "Canvas/CarSelection/BUY"); },
     {"TotalMoney", "CarUnlocked3"}},
    {"FirstFiveTrainsUnlocked",
     "Garage",
     {},
     toTrainPage,
     110,
     [](auto& w) {
         w.findPath("Canvas/TrainSelection", true)
             ->template getComponent<game::TrainSelection>()
             ->UnlockAllTrains();
     },
     {"TrainUnlocked2", "TrainUnlocked3", "TrainUnlocked4", "TrainUnlocked5"}},
    {"CareerNext",
     "GamePlay",
     {{"SelectedTrain", 1}, {"SelectedLevel", 2}, {"LevelsUnlocked", 3}, {"coins", 40}},
     "",
     5,
     [](auto& w) { press(w, "Canvas/LevelSucces/Next"); },
     {"SelectedLevel", "LevelsUnlocked", "coins", "TotalMoney"}},
    {"CareerNextAfterTheLastLevel",
     "GamePlay",
     {{"SelectedTrain", 1}, {"SelectedLevel", 9}, {"LevelsUnlocked", 9}, {"coins", 40}},
     "",
     5,
     [](auto& w) { press(w, "Canvas/LevelSucces/Next"); },
     {"SelectedLevel", "LevelsUnlocked", "coins", "TotalMoney"}},
    {"TrafficModeOpened",
     "GamePlay",
     {{"SelectedTrain", 1}, {"SelectedLevel", 2}},
     "",
     5,
     [](auto& w) { press(w, "Canvas/UnlockSecMPanel/Unlock"); },
     {"Skybox", "ModeTraffic", "CheckInSec", "TotalMoney"}},
    {"TrafficNext",
     "Traffic",
     {{"LevelsUnlocked3", 0}},
     "",
     5,
     [](auto& w) {
         // The level played lives for the process: each run of the action starts from level 0.
         game::LevelSelection::CurrentTrafficLevel = 0;
         press(w, "Canvas/LevelSucces/Next");
     },
     {"LevelsUnlocked3", "TotalMoney"}},
    {"JunctionNext",
     "Junction",
     {{"LevelsUnlockedJunction", 0}},
     "",
     5,
     [](auto& w) {
         game::LevelSelection::CurrentTManagerLevel = 0;
         press(w, "Canvas/LevelCompleted/Next");
     },
     {"LevelsUnlockedJunction", "TotalMoney"}},
    {"JunctionModeOpened",
     "Traffic",
     {},
     "",
     5,
     [](auto& w) { press(w, "Canvas/UnlockThirdMPanel/Unlock"); },
     {"Skybox", "ModeJunction", "CheckInThird", "TotalMoney"}},
    {"PrivacyNoticeAgreed",
     "Splash",
     {{"coins", 40}},
     "",
     5,
     [](auto& w) { press(w, "Canvas/PrivacyNotice/AGREE"); },
     {"PP", "coins"}},
    {"ProfileAccepted",
     "Splash",
     {{"PP", 1}},
     "",
     5,
     [](auto& w) { press(w, "Canvas/Profile/AvatarSelection/ACCEPT"); },
     {"AvatarName", "AvatarSelected", "GDPRConsentAd"}},
    {"LevelSelectionOpened",
     "MainMenu",
     {},
     "",
     5,
     [](auto& w) { show(w, "Canvas/LevelSelectionDay"); },
     {"LevelsUnlocked", "LevelsUnlocked1", "LevelsUnlocked2", "LevelsUnlocked3", "LevelsUnlockedJunction"}},
    {"TrainShopOpened",
     "Garage",
     {},
     "",
     5,
     [](auto& w) { show(w, "Canvas/TrainSelection"); },
     {"SelectedTrain", "TrainUnlocked1"}},
    {"SettingsOpened",
     "MainMenu",
     {},
     "",
     5,
     [](auto& w) { press(w, "Canvas/MainMenuCanvas/SETTINGS"); },
     {"Music", "Sound"}},
    {"AudioSlidersMoved",
     "Garage",
     {},
     "@f20 tap-object \"Canvas/Front/SETTINGS\"\n",
     30,
     [](auto& w) {
         slider(w, "Canvas/Settings/Card/SoundSlider").setValueWithoutNotify(0.4f);
         slider(w, "Canvas/Settings/Card/MusicSlider").setValue(0.3f);
     },
     {"Sound", "Music"}},
    {"PuzzleLevelFinished",
     "PuzzleGameplay",
     {{"LP0_level-3stars", 1}, {"LP_level_pack_0stars", 4}},
     "",
     5,
     [](auto&) { finishPuzzleLevel(0, 3, 2); },
     {"LP0_level-3stars", "LP_level_pack_0stars", "LP0_level-4"}},
    {"PuzzleLevelFirstFinished",
     "PuzzleGameplay",
     {{"LP_level_pack_0stars", 4}},
     "",
     5,
     [](auto&) { finishPuzzleLevel(0, 3, 2); },
     {"LP0_level-3stars", "LP_level_pack_0stars", "LP0_level-4", "TotalMoney"}},
    {"PuzzlePackFinished",
     "PuzzleGameplay",
     {{"LP2_level-10stars", 2}, {"LP_level_pack_2stars", 20}},
     "",
     5,
     [](auto&) { finishPuzzleLevel(2, 10, 3); },
     {"LP2_level-10stars", "LP_level_pack_2stars", "LP_level_pack_2completed", "LP_level_pack_3"}},
    {"PuzzleNextPastTheLastLevelObject",
     "PuzzleGameplay",
     {{"level", 8}},
     "",
     5,
     [](auto& w) {
         choosePuzzleLevel(1, 1, 3);
         press(w, "Canvas/LevelCompletedDialog/Box/Next");
     },
     {"level"}},
    {"PuzzleLevelGridEntered",
     "SelectPackScene",
     {},
     "",
     5,
     [](auto& w) {
         press(w, "Canvas/ButtonsPanel/PackButton");
         w.step(1.0f / 60);  // the level grid loads at the end of this frame and fills at the next
     },
     levelGridKeys()},
    {"PuzzlePackGridEntered",
     "SelectLevel",
     {},
     "",
     5,
     [](auto& w) {
         press(w, "Canvas/Back");
         w.step(1.0f / 60);
     },
     packGridKeys()},
};

State stateOf(const engine::SettingsStore& store, const std::vector<std::string>& keys) {
    State state;
    for (const auto& key : keys) state.push_back(store.get(key));
    return state;
}

// The shipped scene in a world set up as the runner sets it up, led by the action's taps to the
// point where the player acts.
struct ActionScene {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();

    ActionScene(const Action& action, engine::SettingsStore& store) {
        for (const auto& [key, value] : action.before) testsupport::storeValue(store, key, value);
        auto& scenes = testsupport::installShippedServices(*world, store);
        auto parsed = engine::InputScript::parse(action.route, "route.txt");
        EXPECT_TRUE(parsed.ok());
        engine::ScriptPlayer::install(*world, std::move(parsed.script));
        EXPECT_TRUE(scenes.loadNow(action.scene));
        steps(action.routeFrames);
    }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i) world->step(1.0f / 60);
    }
    // The action, with `faults` in the store for as long as it takes and the frame after.
    void perform(const Action& action, engine::SettingsStore& store, engine::StoreFaults* faults) {
        store.setFaults(faults);
        action.act(*world);
        steps(1);
        store.setFaults(nullptr);
    }
};

class StoreAction : public testing::TestWithParam<Action> {};

TEST_P(StoreAction, FailingAtAnyStepChangesNoKeyAndOtherwiseItChangesThemAll) {
    const Action& action = GetParam();
    State before, after;
    {
        engine::MemorySettings store;
        ActionScene scene(action, store);
        before = stateOf(store, action.keys);
        testsupport::StoreFaultPlan counting;
        scene.perform(action, store, &counting);
        after = stateOf(store, action.keys);
        EXPECT_EQ(counting.commits(), 1) << "the action is one transaction";
    }
    ASSERT_NE(after, before) << "the action must change what it writes";
    int failedSteps = 0;
    for (int at = 1;; ++at) {
        SCOPED_TRACE("failing step " + std::to_string(at));
        engine::MemorySettings store;
        ActionScene scene(action, store);
        testsupport::StoreFaultPlan plan(at);
        scene.perform(action, store, &plan);
        if (plan.steps() < at) {
            EXPECT_EQ(stateOf(store, action.keys), after);
            EXPECT_EQ(store.failedCommits(), 0);
            break;
        }
        ++failedSteps;
        EXPECT_EQ(stateOf(store, action.keys), before);
        EXPECT_EQ(store.failedCommits(), 1);
    }
    EXPECT_GE(failedSteps, 2) << "a write and a commit at least";
}

INSTANTIATE_TEST_SUITE_P(Actions, StoreAction, testing::ValuesIn(actions), testsupport::caseName<Action>);

// Runs the action in a child process on a store on disk, which is killed before its store step
// `at`; the child's exit code is 0 when the action ended before that step came.
int killedAt(const Action& action, const std::filesystem::path& folder, int at) {
    const pid_t child = fork();
    if (child == 0) {
        engine::Log log;
        auto store = engine::SqliteSettings::open(folder, log).store;
        if (!store) _exit(3);
        ActionScene scene(action, *store);
        testsupport::StoreFaultPlan kill(at, testsupport::StoreFaultPlan::Action::Stop);
        scene.perform(action, *store, &kill);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL ? -1 : 100 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

State storedState(const std::filesystem::path& folder, const std::vector<std::string>& keys) {
    engine::Log log;
    auto store = engine::SqliteSettings::open(folder, log).store;
    EXPECT_NE(store, nullptr);
    return store ? stateOf(*store, keys) : State{};
}

class KilledAction : public testing::TestWithParam<Action> {};

TEST_P(KilledAction, KilledAtAnyStepLeavesAllOrNoneOnDisk) {
    const Action& action = GetParam();
    State before, after;
    {
        engine::MemorySettings store;
        ActionScene scene(action, store);
        before = stateOf(store, action.keys);
        scene.perform(action, store, nullptr);
        after = stateOf(store, action.keys);
    }
    for (int at = 1;; ++at) {
        SCOPED_TRACE("killed before step " + std::to_string(at));
        testsupport::ScratchDirectory folder;
        const int code = killedAt(action, folder.path(), at);
        const State stored = storedState(folder.path(), action.keys);
        if (code == 0) {
            EXPECT_EQ(stored, after);
            break;
        }
        EXPECT_EQ(code, -1) << "killed";
        EXPECT_EQ(stored, before);
    }
}

INSTANTIATE_TEST_SUITE_P(PurchaseAndNext, KilledAction, testing::Values(actions[0], actions[3]),
                         testsupport::caseName<Action>);

}  // namespace
