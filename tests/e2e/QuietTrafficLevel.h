#pragma once
// A shipped traffic level (the test's parameter) loaded as the runner loads it, with its trains and
// road vehicles put away so the level cannot end while a test works its barriers.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/settings/MemorySettings.h"
#include "game/economy/LevelSelection.h"
#include "game/traffic/TrafficManager.h"
#include "support/ShippedScene.h"

namespace e2e {

class QuietTrafficLevel : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        game::LevelSelection::CurrentTrafficLevel = GetParam();
        auto& scenes = testsupport::installShippedServices(world, store);
        ASSERT_TRUE(scenes.loadNow("Traffic"));
        steps(2);
        ASSERT_TRUE(game::TrafficManager::Instance);
        game::TrafficManager::Instance->TrainsParent->setActive(false);
        game::TrafficManager::Instance->AiCarsParent->setActive(false);
    }
    void TearDown() override { game::LevelSelection::CurrentTrafficLevel = 0; }

    void steps(int frames) {
        for (int i = 0; i < frames; ++i) world.step(1.0f / 60);
    }
    // The level's road: its barriers, entry points and tractor.
    engine::GameObject& road() const { return *game::TrafficManager::Instance->Road; }

    engine::MemorySettings store;
    engine::World world;
};

}  // namespace e2e
