// The career bot playing the shipped "GamePlay" levels in a world set up as the runner sets it up.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Materials.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/MemorySettings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiInput.h"
#include "game/career/CareerBot.h"
#include "game/career/GameManager.h"
#include "game/career/Signal.h"
#include "game/shell/StoredKeys.h"

namespace {

namespace keys = game::keys;

const std::filesystem::path content = std::filesystem::path(TRACKSIDE_SOURCE_DIR) / "content";
// Ten minutes of game frames: far more than any level takes.
constexpr int frameLimit = 60 * 60 * 10;

struct LevelCase {
    int level;
    // Every XP volume passed below the limit (+10 each) and the level's signal or horn zone (+100).
    int xp;
    // The switch turned the way the level's indicator shows.
    const char* turn;
};

class ShippedLevel : public ::testing::TestWithParam<LevelCase> {
protected:
    engine::MemorySettings store;
    engine::World world;
    game::CareerBot* bot = nullptr;
    int frames = 0;
    bool everCrashed = false;
    // Frames spent standing still before a red signal.
    int heldAtRed = 0;

    void play(int level) {
        store.setInt(keys::SelectedLevel, level);
        store.setInt(keys::SelectedTrain, 1);
        world.setService<engine::SettingsStore>(&store);
        std::vector<std::string> order;
        engine::LoadErrors errors;
        ASSERT_TRUE(engine::readBuildOrder(content, order, errors));
        auto& scenes = engine::SceneManager::install(world, content, order);
        engine::PlatformOptions platform;
        platform.content = content;
        engine::Platform::install(world, std::move(platform));
        engine::Input::install(world);
        engine::UiInput::install(world);
        engine::Materials::install(world);
        engine::RenderSettings::install(world);
        engine::Physics::install(world);
        engine::Tweens::install(world);
        engine::Audio::install(world, engine::AudioBackend::Silent);
        bot = &game::CareerBot::install(world);
        ASSERT_TRUE(scenes.loadNow("GamePlay"));
        const auto signals = world.findObjectsOfType<game::Signal>(true);
        for (frames = 0; frames < frameLimit && !bot->finished(); ++frames) {
            world.step(1.0f / 60);
            const auto* running = game::GameManager::instance;
            if (!running) continue;
            if (running->Crashed && !everCrashed && getenv("SHOW_LOG")) std::printf("crash at t=%.1f\n", world.time().time);
            everCrashed = everCrashed || running->Crashed;
            const bool red = std::any_of(signals.begin(), signals.end(), [](auto* s) { return s->SignalOn; });
            if (red && running->TrainSpeed == 0 && running->GameStart) ++heldAtRed;
        }
    }

    bool logged(const std::string& text) {
        const auto& lines = world.log().lines();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
    }
    bool loggedStarting(const std::string& start) {
        const auto& lines = world.log().lines();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text.rfind(start, 0) == 0; });
    }
    void TearDown() override {
        game::GameManager::instance = nullptr;
        if (HasFailure())
            for (const auto& l : world.log().lines()) std::printf("  log: %s\n", l.text.c_str());
    }
};

TEST_P(ShippedLevel, TheBotCompletesTheLevelScoringEveryVolumeWithoutCrashing) {
    const LevelCase c = GetParam();
    play(c.level);
    ASSERT_TRUE(bot->finished()) << "still playing after " << frames << " frames";
    EXPECT_EQ(bot->exitCode(), 0);
    auto* level = game::GameManager::instance;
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

using CrossingLevel = ShippedLevel;

// Level 1's signal turns red when the train passes the crossing train's start volume; the bot
// waits, and passes once the crossing train has cleared it (+100, never the -50 of a jumped signal).
TEST_F(CrossingLevel, TheBotWaitsAtTheRedSignalUntilTheCrossingTrainHasPassed) {
    play(1);
    EXPECT_GT(heldAtRed, 60);
    EXPECT_EQ(game::GameManager::instance->LevelXP, 130);
}

}  // namespace
