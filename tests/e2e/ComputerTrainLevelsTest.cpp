// Every career level with a computer train, driven as a reckless player would (an input script:
// full throttle past the red signal): the locomotive runs into the computer train, the train
// crashes and the life panel offers the respawn. A car the crash does not recognise would stop the
// player's train dead with neither, so the content check refuses such a car in any level.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/SceneLoader.h"
#include "engine/settings/MemorySettings.h"
#include "game/career/GameManager.h"
#include "game/rail/AITrainController.h"
#include "game/shell/StoredKeys.h"
#include "support/ScratchDirectory.h"
#include "support/ShippedScene.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> texts(const engine::LoadErrors& errors) {
    std::vector<std::string> out;
    for (const auto& e : errors) out.push_back(e.text());
    return out;
}

// The career levels whose template holds a computer train.
std::vector<int> levelsWithAComputerTrain() {
    engine::SceneLoader loader(testsupport::shippedContent());
    std::vector<int> levels;
    for (int level = 0; level < 10; ++level) {
        engine::LoadErrors errors;
        const engine::Prefab prefab = loader.prefab("career/Level0" + std::to_string(level), errors);
        EXPECT_TRUE(prefab) << "level " << level;
        if (prefab && !prefab.root->getComponentsInChildren<game::AITrainController>(true).empty())
            levels.push_back(level);
    }
    return levels;
}

// Doors opened and closed with their key whenever offered, overlays tapped away, and full
// throttle from frame 1700 on, whatever the signals say.
std::string recklessDriver() {
    std::ostringstream script;
    for (int frame = 60; frame < 2400; frame += 90) {
        script << "@f" << frame << " key press O\n";
        if (frame == 1680) script << "@f1700 key down W\n";
        script << "@f" << frame + 45 << " tap 420 470\n";
    }
    return script.str();
}

// One level in a world set up as the runner sets it up, its input from the script.
struct ScriptedLevel {
    engine::MemorySettings store;
    engine::World world;

    ScriptedLevel(int level, const std::string& script) {
        store.setInt(game::keys::SelectedLevel, level);
        store.setInt(game::keys::SelectedTrain, 1);
        auto& scenes = testsupport::installShippedServices(world, store);
        auto parsed = engine::InputScript::parse(script, "driver.txt");
        EXPECT_TRUE(parsed.ok());
        engine::ScriptPlayer::install(world, std::move(parsed.script));
        EXPECT_TRUE(scenes.loadNow("GamePlay"));
    }
};

TEST(ComputerTrainLevels, RunningIntoTheComputerTrainCrashesAndOffersTheRespawn) {
    const std::vector<int> levels = levelsWithAComputerTrain();
    ASSERT_FALSE(levels.empty()) << "no level holds a computer train";
    for (const int level : levels) {
        SCOPED_TRACE("level " + std::to_string(level));
        ScriptedLevel run(level, recklessDriver());
        bool crashed = false, lifePanel = false, intoTheComputerTrain = false;
        for (int frame = 0; frame < 4000 && !lifePanel; ++frame) {
            run.world.step(1.0f / 60);
            const game::GameManager* manager = game::GameManager::instance.get();
            ASSERT_NE(manager, nullptr);
            crashed = crashed || manager->Crashed;
            intoTheComputerTrain = intoTheComputerTrain || manager->AITrainCollided;
            lifePanel = crashed && manager->LifePanel->activeInHierarchy();
        }
        EXPECT_TRUE(intoTheComputerTrain) << "the crash was not into the computer train";
        EXPECT_TRUE(crashed);
        EXPECT_TRUE(lifePanel);
    }
}

// The life panel left unanswered: about two seconds of game time later the failed panel takes its
// place, rather than opening over it with their buttons' texts on top of each other.
TEST(ComputerTrainLevels, AnUnansweredLifePanelGivesWayToTheFailedPanel) {
    const std::vector<int> levels = levelsWithAComputerTrain();
    ASSERT_FALSE(levels.empty());
    ScriptedLevel run(levels.front(), recklessDriver());
    const game::GameManager* manager = nullptr;
    int frame = 0;
    for (; frame < 4000; ++frame) {
        run.world.step(1.0f / 60);
        manager = game::GameManager::instance.get();
        ASSERT_NE(manager, nullptr);
        if (manager->LifePanel->activeInHierarchy()) break;
    }
    ASSERT_TRUE(manager->LifePanel->activeInHierarchy()) << "no crash by frame " << frame;
    int shownFor = 0;
    while (manager->LifePanel->activeInHierarchy() && shownFor < 600) {
        run.world.step(1.0f / 60);
        ++shownFor;
    }
    EXPECT_EQ(shownFor, 125) << "125/60 s of game time";
    EXPECT_TRUE(manager->levelFailed->activeInHierarchy());
    EXPECT_FALSE(manager->LifePanel->activeInHierarchy());
}

// The shipped content with one coach of a shipped level's computer train untagged: the content
// check names the level, the train and the coach.
TEST(ComputerTrainLevels, AnUntaggedCoachFailsTheContentCheck) {
    testsupport::ScratchDirectory copy;
    fs::copy(testsupport::shippedContent(), copy.path(), fs::copy_options::recursive);
    ASSERT_TRUE(engine::checkContent(copy.path()).empty())
        << texts(engine::checkContent(copy.path())).front();

    const fs::path level = copy.path() / "templates/career/Level01.json";
    std::stringstream text;
    text << std::ifstream(level).rdbuf();
    std::string json = text.str();
    const std::string tag = "\"tag\": \"AITrain\"";
    const auto at = json.rfind(tag);
    ASSERT_NE(at, std::string::npos) << "level 1 has a computer train";
    json.replace(at, tag.size(), "\"tag\": \"Untagged\"");
    std::ofstream(level) << json;

    const std::vector<std::string> errors = texts(engine::checkContent(copy.path()));
    bool named = false;
    for (const auto& e : errors)
        named = named || (e.starts_with("templates/career/Level01.json: $.children[") &&
                          e.ends_with(".components[0].AllCarts: \"AICoach2\" must be tagged \"AITrain\": "
                                      "touching it crashes the player's train"));
    EXPECT_TRUE(named) << errors.size() << " problems, the first: " << (errors.empty() ? "" : errors.front());
}

}  // namespace
