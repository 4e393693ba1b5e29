// The board's place on screen is the puzzle scene's, whichever puzzle scene made the persistent
// controller: a board reached from the level grid is laid out as one the run started on.

#include <gtest/gtest.h>

#include "TappedScene.h"
#include "engine/render/Camera.h"
#include "game/puzzle/GameManager_RollBall.h"
#include "game/puzzle/SelectLevel.h"

namespace {

using Game = game::GameManager_RollBall;

struct View {
    float size = 0, y = 0;
};

class PuzzleBoardLayout : public e2e::TappedScene {
protected:
    PuzzleBoardLayout() : TappedScene("PuzzleGameplay") {}

    View view() const {
        const auto* camera = engine::Camera::main(world);
        EXPECT_NE(camera, nullptr);
        return camera ? View{camera->orthographicSize, camera->transform().position().y} : View{};
    }
};

TEST_F(PuzzleBoardLayout, ABoardReachedFromTheLevelGridIsLaidOutAsOneStartedOn) {
    // The second board is taller than wide: the band between the bars decides its size.
    View started;
    {
        engine::World direct;
        engine::MemorySettings fresh;
        fresh.setInt("level", 1);
        auto& manager = testsupport::installShippedServices(direct, fresh);
        ASSERT_TRUE(manager.loadNow("PuzzleGameplay"));
        for (int i = 0; i < 10; ++i) direct.step(1.0f / 60);
        const auto* camera = engine::Camera::main(direct);
        ASSERT_NE(camera, nullptr);
        started = {camera->orthographicSize, camera->transform().position().y};
    }
    store.setInt("level", 1);
    play("", 10, "SelectLevel");
    ASSERT_NE(Game::instance, nullptr);
    world.findObjectOfType<game::SelectLevel>()->LoadLevel(1);
    steps(10);
    ASSERT_EQ(scenes->activeScene(), "PuzzleGameplay");
    const View reached = view();
    EXPECT_FLOAT_EQ(reached.size, started.size);
    EXPECT_FLOAT_EQ(reached.y, started.y);
    EXPECT_GT(reached.y, 0) << "the band is lower than the middle: the top bar and help are taller";
}

}  // namespace
