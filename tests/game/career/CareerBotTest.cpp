// The career bot playing the shipped "GamePlay" levels in a world set up as the runner sets it up.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/settings/MemorySettings.h"
#include "game/career/CareerBot.h"
#include "game/career/GameManager.h"
#include "game/career/Signal.h"
#include "game/career/TurnSlider.h"
#include "game/shell/StoredKeys.h"
#include "support/ShippedScene.h"

namespace {

namespace keys = game::keys;

// Ten minutes of game frames: far more than any level takes.
constexpr int frameLimit = 60 * 60 * 10;

struct LevelCase {
    int level;
    // Every XP volume passed below the limit (+10 each) and the level's signal or horn zone (+100).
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
                                           LevelCase{2, 130, "TakeTurn True"}));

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

}  // namespace
