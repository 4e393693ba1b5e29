/*
 * Checks how bots are listed and how one is found by the scene it plays. The registrations are
 * static objects, made before the tests run, and both tests only read the registry they share.
 */
#include "game/level/BotRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::Bot;
using game::BotRegistry;
using game::BotStage;

// Stands in for a bot's installer; these tests never call it.
void installNothing(engine::World&) {}

// Registered as the binary starts, as a mode's bot is beside its code; out of order on purpose.
const game::BotRegistration modeB{{"ModeBBot", BotStage::Mode, {"SceneB"}, &installNothing}};
const game::BotRegistration shell{{"ShellBot", BotStage::Shell, {"Boot", "Menu"}, &installNothing}};
const game::BotRegistration modeA{{"ModeABot", BotStage::Mode, {"SceneA1", "SceneA2"}, &installNothing}};

// The list is compared whole, so a further bot linked into this binary would fail the test.
TEST(BotRegistry, ListsTheShellsBotFirstThenTheModesByName) {
    std::vector<std::string> names;
    for (const Bot& bot : BotRegistry::bots()) names.push_back(bot.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ShellBot", "ModeABot", "ModeBBot"}));
}

TEST(BotRegistry, FindsTheBotThatPlaysAScene) {
    const struct {
        const char* scene;
        const char* bot;
    } cases[] = {{"Boot", "ShellBot"}, {"Menu", "ShellBot"}, {"SceneA2", "ModeABot"}, {"SceneB", "ModeBBot"}};
    for (const auto& c : cases) {
        const Bot* bot = BotRegistry::playing(c.scene);
        ASSERT_NE(bot, nullptr) << c.scene;
        EXPECT_EQ(bot->name, c.bot) << c.scene;
    }
    // A scene that no bot names gives null, not some default bot.
    EXPECT_EQ(BotRegistry::playing("Unplayed"), nullptr);
}

}  // namespace
