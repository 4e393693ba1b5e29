#pragma once
// A shipped scene in a world set up as the runner sets it up, played through the taps of an input
// script, for tests that walk its panels as a player would.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/settings/MemorySettings.h"
#include "support/ShippedScene.h"

namespace e2e {

class TappedScene : public ::testing::Test {
protected:
    explicit TappedScene(std::string scene) : scene_(std::move(scene)) {}

    engine::MemorySettings store;
    engine::World world;
    engine::SceneManager* scenes = nullptr;

    // Loads the scene (or `scene`) and plays the script's taps over `frames` frames.
    void play(const std::string& script, int frames, const std::string& scene = "") {
        const std::string first = scene.empty() ? scene_ : scene;
        scenes = &testsupport::installShippedServices(world, store);
        auto parsed = engine::InputScript::parse(script, "taps.txt");
        ASSERT_TRUE(parsed.ok()) << parsed.errors[0].text();
        auto& player = engine::ScriptPlayer::install(world, std::move(parsed.script));
        ASSERT_TRUE(scenes->loadNow(first));
        ASSERT_TRUE(player.validate(world, first).empty());
        steps(frames);
    }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i) world.step(1.0f / 60);
    }
    // Whether the object at `path` (from a scene root, inactive ones found too) is showing.
    bool shown(const std::string& path) const {
        const auto* object = world.findPath(path, true);
        EXPECT_NE(object, nullptr) << path;
        return object && object->activeInHierarchy();
    }

private:
    std::string scene_;
};

}  // namespace e2e
