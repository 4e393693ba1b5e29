/*
 * Covers two uses of one component: a start screen with a privacy notice and a logo that later
 * becomes the title picture, and a boot object that moves on to another scene. The fixture leaves
 * the screen inactive so a test can first store the PP flag, since activation chooses at once
 * between notice and logo. On the first run, On_AgreeButton leads from the notice to the logo.
 */
#include "game/shell/StartImagecontroller.h"

#include <gtest/gtest.h>

#include "EmptyScenes.h"
#include "engine/core/World.h"
#include "engine/settings/MemorySettings.h"
#include "engine/ui/Image.h"
#include "game/shell/StoredKeys.h"
#include "support/StepFrames.h"

namespace {

using testsupport::stepFrames;
namespace keys = game::keys;

class StartScreen : public testing::Test {
protected:
    void SetUp() override {
        world.setService<engine::SettingsStore>(&store);
        screen = &world.create("StartScreen");
        screen->setActive(false);
        logo = &world.create("StartImage");
        picture = &logo->addComponent<engine::Image>();
        picture->sprite = "logo";
        notice = &world.create("Privacy");
        controller = &screen->addComponent<game::StartImagecontroller>();
        controller->startimage = logo;
        controller->PrivacyObj = notice;
        controller->GameImg = "title";
    }

    // Steps until just before and just after `seconds` and checks when the title replaces the logo.
    void expectTitleAt(float seconds) {
        // For 10 s this checks at frame 597 (9.95 s) and again at frame 603 (10.05 s), counted
        // from the moment of the call.
        stepFrames(world, int(seconds * 60) - 3);
        EXPECT_EQ(picture->sprite, "logo");
        stepFrames(world, 6);
        EXPECT_EQ(picture->sprite, "title");
    }

    engine::MemorySettings store;
    engine::World world;
    engine::GameObject* screen = nullptr;
    engine::GameObject* logo = nullptr;
    engine::GameObject* notice = nullptr;
    engine::Image* picture = nullptr;
    game::StartImagecontroller* controller = nullptr;
};

TEST_F(StartScreen, FirstRunShowsTheNoticeAndAgreeingGivesExactlyAHundredCoinsOnce) {
    store.setInt(keys::Coins, 37);
    world.time().setTimeScale(0);
    screen->setActive(true);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_FALSE(logo->activeSelf());
    stepFrames(world, 600);
    EXPECT_EQ(store.getInt(keys::Coins), 37) << "nothing happens until the player agrees";

    controller->On_AgreeButton();
    EXPECT_EQ(store.getInt(keys::PP), 1);
    // The wallet is set to 100, not raised by 100: the 37 coins from before are replaced.
    EXPECT_EQ(store.getInt(keys::Coins), 100);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_TRUE(logo->activeSelf());

    store.setInt(keys::Coins, 250);
    // PP is already 1 here, so this press must leave the 250 coins alone.
    controller->On_AgreeButton();
    EXPECT_EQ(store.getInt(keys::Coins), 250) << "a second press must not reset the wallet";
}

TEST_F(StartScreen, TheLogoStaysTenSecondsAfterTheFirstAcceptance) {
    screen->setActive(true);
    // Agreed with no frame stepped since activation, so the ten seconds are measured from the
    // press.
    controller->On_AgreeButton();
    expectTitleAt(10);
}

TEST_F(StartScreen, LaterRunsSkipTheNoticeAndShowTheLogoForNineSeconds) {
    // A stored 1 means the notice was accepted earlier, so activation goes straight to the logo
    // and the wallet keeps its 420.
    store.setInt(keys::PP, 1);
    store.setInt(keys::Coins, 420);
    screen->setActive(true);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_TRUE(logo->activeSelf());
    expectTitleAt(9);
    EXPECT_EQ(store.getInt(keys::Coins), 420);
}

TEST(StartUpScene, MovesToTheSceneAtBuildPositionOneAfterSixSeconds) {
    testsupport::EmptyScenes boot({"Boot", "Splash"});
    auto& starter = boot.world.create("Boot");
    starter.setActive(false);
    // Set while the object is inactive, so the component wakes with the switch already on.
    starter.addComponent<game::StartImagecontroller>().StartUpScene = true;
    starter.setActive(true);
    // 358 frames are 5.97 s and four more make 6.03 s. Positions count from 0, so position one is
    // Splash, the second name in the list.
    stepFrames(boot.world, 358);
    EXPECT_EQ(boot.active(), "Boot");
    stepFrames(boot.world, 4);
    EXPECT_EQ(boot.active(), "Splash");
}

}  // namespace
