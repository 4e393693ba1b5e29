// The screens before the main menu, which move on by themselves, as a desktop player meets them:
// QUIT in the corner and Esc ask whether to quit, and the screen waits for the answer; the loading
// screen a Garage train leaves through has a BACK to the Garage.

#include <gtest/gtest.h>

#include <string>

#include "TappedScene.h"
#include "engine/platform/Platform.h"
#include "support/CaseName.h"

namespace {

class StartUpWaysBack : public e2e::TappedScene {
protected:
    StartUpWaysBack() : TappedScene("Boot") {}
    bool quitting() const { return world.service<engine::Platform>()->quitRequested(); }
};

struct Way {
    std::string name;
    std::string ask;  // the script line's action that asks
};

class StartUpQuestion : public StartUpWaysBack, public testing::WithParamInterface<Way> {};

// Boot moves on to the Splash after 6 s; with the question up it waits, and goes on once it is
// answered no.
TEST_P(StartUpQuestion, AsksAndTheScreenWaitsForTheAnswer) {
    play("scene Boot\n@f30 " + GetParam().ask + "\n@f600 key press Escape\n", 590);
    EXPECT_TRUE(shown("Canvas/QuitDialog"));
    EXPECT_EQ(scenes->activeScene(), "Boot") << "the start-up waits under the question";
    steps(20);
    EXPECT_FALSE(shown("Canvas/QuitDialog")) << "Esc is no";
    EXPECT_FALSE(quitting());
    steps(6 * 60);
    EXPECT_EQ(scenes->activeScene(), "Splash") << "and then it moves on";
}

INSTANTIATE_TEST_SUITE_P(Boot, StartUpQuestion,
                         testing::Values(Way{"Esc", "key press Escape"},
                                         Way{"QuitButton", "tap-object \"Canvas/QUIT\""}),
                         testsupport::caseName<Way>);

TEST_F(StartUpWaysBack, YesOnTheSplashQuits) {
    play("scene Splash\n@f30 key press Escape\n@f90 tap-object \"Canvas/QuitDialog/YES\"\n", 120, "Splash");
    EXPECT_TRUE(quitting());
}

TEST_F(StartUpWaysBack, TheFirstRunsPrivacyNoticeStaysUpBehindTheQuestion) {
    play("scene Splash\n@f30 tap-object \"Canvas/QUIT\"\n", 60, "Splash");
    EXPECT_TRUE(shown("Canvas/QuitDialog"));
    EXPECT_TRUE(shown("Canvas/PrivacyNotice"));
    steps(30);
    EXPECT_FALSE(quitting());
}

TEST_F(StartUpWaysBack, TheLoadingScreensBackLeadsToTheGarageNotTheLevel) {
    play("scene Loading\n@f60 key press Escape\n", 120, "Loading");
    steps(10 * 60);
    EXPECT_EQ(scenes->activeScene(), "Garage");
}

}  // namespace
