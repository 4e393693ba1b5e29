/*
 * Drives a loading panel from activation to the scene change. The fixture leaves the panel
 * inactive so the test can pause the clock first; activation restores the time scale in the same
 * call, and the bar then fills frame by frame.
 */
#include "game/shell/Loading.h"

#include <gtest/gtest.h>

#include "EmptyScenes.h"
#include "engine/ui/Slider.h"
#include "support/StepFrames.h"

namespace {

using testsupport::stepFrames;

class LoadingPanel : public testing::Test {
protected:
    void SetUp() override {
        panel = &world.create("LoadingPanel");
        panel->setActive(false);
        loading = &panel->addComponent<game::Loading>();
        loading->slider = &world.create("Progress").addComponent<engine::Slider>();
        loading->SceneName = "GamePlay";
    }

    // Declared first because world and scenes below are initialised from it.
    testsupport::EmptyScenes menu{{"MainMenu", "GamePlay"}};
    engine::World& world = menu.world;
    engine::SceneManager* scenes = menu.scenes;
    engine::GameObject* panel = nullptr;
    game::Loading* loading = nullptr;
};

TEST_F(LoadingPanel, FillsInSixSecondsEvenWhenActivatedWhilePausedThenLoadsItsScene) {
    world.time().setTimeScale(0);
    panel->setActive(true);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
    stepFrames(world, 180);
    EXPECT_NEAR(loading->slider->value(), 0.5f, 0.01f);
    // Frame 355 is 5.92 s, before the load; ten more frames reach 6.08 s, after it.
    stepFrames(world, 175);
    EXPECT_EQ(scenes->activeScene(), "MainMenu");
    EXPECT_FALSE(world.log().contains("Scene Loding Call"));
    stepFrames(world, 10);
    EXPECT_EQ(scenes->activeScene(), "GamePlay");
    EXPECT_EQ(world.log().count("Scene Loding Call"), 1u);
}

}  // namespace
