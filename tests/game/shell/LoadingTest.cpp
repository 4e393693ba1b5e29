#include "game/shell/Loading.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "support/ScratchDirectory.h"
#include "support/StepFrames.h"

namespace {

using testsupport::stepFrames;

class LoadingPanel : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(content / "scenes");
        content.write("scenes/GamePlay.json", R"({ "objects": [] })");
        content.write("scenes/MainMenu.json", R"({ "objects": [] })");
        scenes = &engine::SceneManager::install(world, content.path(), {"MainMenu", "GamePlay"});
        ASSERT_TRUE(scenes->loadNow("MainMenu"));
        panel = &world.create("LoadingPanel");
        panel->setActive(false);
        loading = &panel->addComponent<game::Loading>();
        loading->slider = &world.create("Progress").addComponent<engine::Slider>();
        loading->SceneName = "GamePlay";
    }

    testsupport::ScratchDirectory content;
    engine::World world;
    engine::SceneManager* scenes = nullptr;
    engine::GameObject* panel = nullptr;
    game::Loading* loading = nullptr;
};

TEST_F(LoadingPanel, FillsInSixSecondsEvenWhenActivatedWhilePausedThenLoadsItsScene) {
    world.time().setTimeScale(0);
    panel->setActive(true);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
    stepFrames(world, 180);
    EXPECT_NEAR(loading->slider->value(), 0.5f, 0.01f);
    stepFrames(world, 175);
    EXPECT_EQ(scenes->activeScene(), "MainMenu");
    EXPECT_FALSE(world.log().contains("Scene Loding Call"));
    stepFrames(world, 10);
    EXPECT_EQ(scenes->activeScene(), "GamePlay");
    EXPECT_EQ(world.log().count("Scene Loding Call"), 1u);
}

}  // namespace
