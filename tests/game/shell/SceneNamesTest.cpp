/*
 * Checks that the scene names compiled into the game match the shipped build order, both in
 * spelling and in position.
 */
#include "game/shell/SceneNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ContentCheck.h"
#include "support/ShippedScene.h"

namespace {

TEST(SceneNames, SpellEveryShippedSceneInBuildOrder) {
    std::vector<std::string> order;
    engine::LoadErrors errors;
    ASSERT_TRUE(engine::readBuildOrder(testsupport::shippedContent(), order, errors));
    EXPECT_EQ(std::vector<std::string>(game::scenes::all.begin(), game::scenes::all.end()), order);
}

}  // namespace
