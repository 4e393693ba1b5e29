#pragma once
// A world whose scene manager knows a few empty scenes, the first of them loaded: enough to watch
// a component move the player from one scene to another.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "support/ScratchDirectory.h"

namespace testsupport {

struct EmptyScenes {
    ScratchDirectory content;
    engine::World world;
    engine::SceneManager* scenes = nullptr;

    explicit EmptyScenes(std::vector<std::string> buildOrder) {
        std::filesystem::create_directories(content / "scenes");
        for (const auto& name : buildOrder) content.write("scenes/" + name + ".json", R"({ "objects": [] })");
        const std::string first = buildOrder.front();
        scenes = &engine::SceneManager::install(world, content.path(), std::move(buildOrder));
        EXPECT_TRUE(scenes->loadNow(first));
    }
    const std::string& active() const { return scenes->activeScene(); }
};

}  // namespace testsupport
