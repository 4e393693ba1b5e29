// The input scripts that open each menu panel for scripts/screenshots: every one reads, starts in
// a scene of the build order, and names only objects that scene holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/settings/MemorySettings.h"
#include "support/ShippedScene.h"

namespace {

TEST(PanelScripts, EachOpensItsPanelThroughObjectsItsSceneHolds) {
    const auto folder = std::filesystem::path(TRACKSIDE_SOURCE_DIR) / "scripts" / "panels";
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        ++scripts;
        const std::string file = entry.path().filename().string();
        auto parsed = engine::InputScript::load(entry.path());
        ASSERT_TRUE(parsed.ok()) << parsed.errors[0].text();
        ASSERT_FALSE(parsed.script.steps().empty()) << file;
        const std::string scene = parsed.script.steps().front().scene;
        ASSERT_FALSE(scene.empty()) << file << " names no scene";

        engine::MemorySettings store;
        engine::World world;
        auto& scenes = testsupport::installShippedServices(world, store);
        auto& player = engine::ScriptPlayer::install(world, std::move(parsed.script));
        ASSERT_TRUE(scenes.loadNow(scene)) << file << ": " << scene;
        for (const auto& error : player.validate(world, scene)) ADD_FAILURE() << error.text();
    }
    EXPECT_GE(scripts, 12);
}

}  // namespace
