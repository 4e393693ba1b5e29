#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TracksideLevel.h"
#include "engine/ui/Image.h"
#include "game/career/LifePopUp.h"
#include "game/career/PanelOnCheck.h"

namespace tracksidetest {
namespace {

class LifeCountdown : public TracksideLevel {
protected:
    void SetUp() override {
        TracksideLevel::SetUp();
        life = &level->LifePanel->addComponent<game::LifePopUp>();
        life->FillCircle = &level->LifePanel->addComponent<engine::Image>();
    }
    // One crash shown for a number of frames, then a respawn.
    void crashFor(int frames) {
        level->ShowLifePanel(true);
        testsupport::stepFrames(world, frames);
        if (level->LifePanel->activeSelf()) level->RespawnTrain();
    }
    game::LifePopUp* life = nullptr;
};

TEST_F(LifeCountdown, RunsOutAfter125FramesSummedOverCrashes) {
    crashFor(50);
    crashFor(50);
    EXPECT_NEAR(life->FillCircle->fillAmount(), 0.8f, 1e-5);
    EXPECT_FALSE(level->levelFailed->activeSelf());
    level->ShowLifePanel(true);
    testsupport::stepFrames(world, 24);
    EXPECT_FALSE(level->levelFailed->activeSelf());
    testsupport::stepFrames(world, 1);
    EXPECT_TRUE(level->levelFailed->activeSelf());
    EXPECT_TRUE(level->Once);
    EXPECT_FLOAT_EQ(life->timer(), 1);
}

// The countdown shows what summing 0.008 a frame would: the same fill frame by frame, and the
// end on the frame where that float sum first reaches 1 (the 125th).
TEST_F(LifeCountdown, FillsAsASumOfTheStepWouldAndEndsOnTheSameFrame) {
    level->ShowLifePanel(true);
    float sum = 0;
    int frame = 0;
    while (sum < 1) {
        sum += game::LifePopUp::step;
        ++frame;
        testsupport::stepFrames(world, 1);
        EXPECT_NEAR(life->FillCircle->fillAmount(), std::min(sum, 1.0f), 1e-5f) << "frame " << frame;
        EXPECT_EQ(level->levelFailed->activeSelf(), sum >= 1) << "frame " << frame;
    }
    EXPECT_EQ(frame, 125);
}

TEST_F(LifeCountdown, StandsStillWhileTheGameIsPaused) {
    world.time().setTimeScale(0);
    level->ShowLifePanel(true);
    testsupport::stepFrames(world, 300);
    EXPECT_EQ(life->timer(), 0);
    EXPECT_FALSE(level->levelFailed->activeSelf());
    world.time().setTimeScale(1);
    testsupport::stepFrames(world, 125);
    EXPECT_TRUE(level->levelFailed->activeSelf());
}

// The same 125/60 s of game time at any frame rate, where counting frames ran out in half a
// second at 240 frames a second.
class LifeCountdownAtRate : public LifeCountdown, public testing::WithParamInterface<int> {};

TEST_P(LifeCountdownAtRate, LastsTheSameGameTime) {
    const int rate = GetParam();
    const float frame = 1.0f / static_cast<float>(rate);
    const int due = static_cast<int>(std::ceil(game::LifePopUp::seconds * rate - 1e-6));
    level->ShowLifePanel(true);
    testsupport::stepFrames(world, due - 1, frame);
    EXPECT_FALSE(level->levelFailed->activeSelf());
    EXPECT_NEAR(life->timer(), (due - 1) * frame / game::LifePopUp::seconds, 1e-4);
    testsupport::stepFrames(world, 1, frame);
    EXPECT_TRUE(level->levelFailed->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, LifeCountdownAtRate, testing::Values(20, 30, 144, 240));

TEST_F(LifeCountdown, TheFailedPanelTakesTheLifePanelsPlaceAndTheLevelFailsOnce) {
    level->ShowLifePanel(true);
    testsupport::stepFrames(world, 125);
    EXPECT_TRUE(level->levelFailed->activeSelf());
    EXPECT_FALSE(level->LifePanel->activeSelf()) << "its respawn would lie under the failed panel's buttons";
    EXPECT_FLOAT_EQ(life->FillCircle->fillAmount(), 1);
    level->levelFailed->setActive(false);
    level->ShowLifePanel(true);
    testsupport::stepFrames(world, 5);
    EXPECT_FALSE(level->levelFailed->activeSelf()) << "the failure runs once";
}

// A copy of the panel taken while it counts down starts its own count from zero; the original
// still fails the level on its 125th frame.
TEST_F(LifeCountdown, ACopyOfARunningCountdownStartsFromZeroAndTheOriginalEndsOnTime) {
    level->ShowLifePanel(true);
    testsupport::stepFrames(world, 100);
    GameObject& copyObject = world.instantiate(*level->LifePanel);
    const auto& copy = *copyObject.getComponent<game::LifePopUp>();
    EXPECT_EQ(copy.timer(), 0);
    testsupport::stepFrames(world, 24);
    EXPECT_FALSE(level->levelFailed->activeSelf());
    EXPECT_NEAR(life->FillCircle->fillAmount(), 124 * game::LifePopUp::step, 1e-5f);
    testsupport::stepFrames(world, 1);
    EXPECT_TRUE(level->levelFailed->activeSelf());
    EXPECT_FLOAT_EQ(life->timer(), 1);
    EXPECT_NEAR(copy.timer(), 25 * game::LifePopUp::step, 1e-5f);
}

TEST_F(LifeCountdown, PanelCheckFollowsThePanel) {
    GameObject& pause = hidden("PausePanel");
    pause.addComponent<game::PanelOnCheck>();
    pause.setActive(true);
    EXPECT_TRUE(level->Panelcheck);
    pause.setActive(false);
    EXPECT_FALSE(level->Panelcheck);
}

}  // namespace
}  // namespace tracksidetest
