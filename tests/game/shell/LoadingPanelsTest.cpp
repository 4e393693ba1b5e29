// Loading1 (real-time bar over a background load) and loadingPannels (a pretend load in one scene).
#include <gtest/gtest.h>

#include "EmptyScenes.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Slider.h"
#include "game/shell/Loading1.h"
#include "game/shell/loadingPannels.h"
#include "support/StepFrames.h"

namespace {

using testsupport::stepFrames;

// The panel stays inactive after setup, so a test can still change the scene name or the time
// scale before activation starts the load. The slider sits on an object of its own, outside the
// panel.
class BackgroundLoading : public testing::Test {
protected:
    void SetUp() override {
        panel = &world.create("LoadingPanel");
        panel->setActive(false);
        loading = &panel->addComponent<game::Loading1>();
        loading->slider = &world.create("Progress").addComponent<engine::Slider>();
        loading->Next_Scene = "GamePlay";
    }

    // Must stay above the next two members: they are initialised from it, and members initialise
    // in declaration order.
    testsupport::EmptyScenes menu{{"MainMenu", "GamePlay"}};
    engine::World& world = menu.world;
    engine::SceneManager* scenes = menu.scenes;
    engine::GameObject* panel = nullptr;
    game::Loading1* loading = nullptr;
};

// Repeats the fixture at several time scales with the same frame counts, which is how the test
// shows that the bar ignores the scale.
class BackgroundLoadingAtScale : public BackgroundLoading, public testing::WithParamInterface<float> {};

TEST_P(BackgroundLoadingAtScale, FillsInSixRealSecondsAndNeverLetsTheSceneInEarly) {
    world.time().setTimeScale(GetParam());
    panel->setActive(true);
    // 180 frames are 3 s, half of the six-second fill.
    stepFrames(world, 180);
    EXPECT_NEAR(loading->slider->value(), 0.5f, 0.01f);
    EXPECT_EQ(scenes->activeScene(), "MainMenu") << "loaded long ago, but held back";
    // Now at frame 354, or 5.9 s, the scene is still held; by frame 358 it must have changed.
    stepFrames(world, 174);
    EXPECT_EQ(scenes->activeScene(), "MainMenu");
    stepFrames(world, 4);
    EXPECT_EQ(scenes->activeScene(), "GamePlay");
    EXPECT_TRUE(world.log().contains("Pro :0"));
}

INSTANTIATE_TEST_SUITE_P(PausedOrSlowed, BackgroundLoadingAtScale, testing::Values(0.0f, 0.01f, 1.0f));

TEST_F(BackgroundLoading, AnUnknownSceneLeavesThePanelWaitingWithoutHarm) {
    loading->Next_Scene = "Nowhere";
    panel->setActive(true);
    // 420 frames are 7 s, a second longer than the fill, so the bar is full while the scene has
    // not changed.
    stepFrames(world, 420);
    EXPECT_EQ(scenes->activeScene(), "MainMenu");
    EXPECT_FLOAT_EQ(loading->slider->value(), 1.0f);
}

// The world comes first because the initialisers of panel and next use it. The panel is switched
// off before its component is added, so the seven seconds start when a test activates it.
struct PretendLoad {
    engine::World world;
    engine::GameObject* panel = &world.create("Loading");
    engine::GameObject* next = &world.create("Levels");
    engine::Animation* anim = nullptr;
    game::loadingPannels* loading = nullptr;

    PretendLoad() {
        panel->setActive(false);
        next->setActive(false);
        anim = &world.create("Camera").addComponent<engine::Animation>();
        anim->setEnabled(false);
        loading = &panel->addComponent<game::loadingPannels>();
        loading->slider = &panel->addComponent<engine::Slider>();
        loading->PannelToActve = next;
        loading->anim = anim;
    }
};

TEST(loadingPannels, AfterSevenSecondsRevealsThePanelEnablesTheAnimationAndCloses) {
    PretendLoad p;
    p.panel->setActive(true);
    // 415 frames are 6.92 s, just before the end; ten more reach 7.08 s, just after it.
    stepFrames(p.world, 415);
    EXPECT_TRUE(p.panel->activeSelf());
    EXPECT_FALSE(p.next->activeSelf());
    stepFrames(p.world, 10);
    EXPECT_FALSE(p.panel->activeSelf());
    EXPECT_TRUE(p.next->activeSelf());
    EXPECT_TRUE(p.anim->enabled());
    EXPECT_EQ(p.loading->slider->value(), 0.0f);
}

TEST(loadingPannels, ReopeningRunsTheFullSevenSecondsFromEmptyAgain) {
    PretendLoad p;
    p.panel->setActive(true);
    // 430 frames are 7.17 s, enough for one complete run that closes the panel and shows the next
    // one, which is then hidden again by hand.
    stepFrames(p.world, 430);
    p.next->setActive(false);
    p.panel->setActive(true);
    // 210 frames are 3.5 s, half of seven; time or progress left over from the first run would
    // push the bar past 0.5.
    stepFrames(p.world, 210);
    EXPECT_NEAR(p.loading->slider->value(), 0.5f, 0.01f);
    EXPECT_FALSE(p.next->activeSelf());
}

}  // namespace
