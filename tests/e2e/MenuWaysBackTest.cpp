// The main menu and the Garage as a desktop player works them: every page has a BACK and Esc goes
// back, the main menu's front page asks before quitting, and a locked mode or level never opens.

#include <gtest/gtest.h>

#include "TappedScene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"

namespace {

// Drives the menu and Garage scenes with scripted taps and key presses, then checks by object path
// which panels show, and in some tests what was logged or stored and whether quitting was
// requested. The route strings open a page and each test appends its own steps at later frames, so
// a change to a route's frame numbers touches every test built on it. WayBack runs its table of
// pages through goBack twice, once with Esc and once with the on-screen button. The remaining
// tests cover the front pages, locked tiles, keyboard focus and the sound settings.
class MenuWaysBack : public e2e::TappedScene {
protected:
    MenuWaysBack() : TappedScene("MainMenu") {}
};

// Each longer route appends one tap to the route above it, so these strings must stay in this
// order to be initialised before they are read. kToCareer, for example, taps at frames 30, 60 and
// 90. None holds a scene line; the caller puts it in front.
const std::string kToShop = "@f30 tap-object \"Canvas/MainMenuCanvas/Play\"\n";
const std::string kToModes = kToShop + "@f60 tap-object \"Canvas/TrainShop/Select\"\n";
const std::string kToCareer = kToModes + "@f90 tap-object \"Canvas/ModeSelection/CAREER\"\n";
// The Garage routes start from that scene's own front page, so a case using them must also set
// scene to "Garage".
const std::string kToGarageLevels = "@f30 tap-object \"Canvas/Front/PLAY\"\n";
const std::string kToGarageCars = "@f30 tap-object \"Canvas/Front/CARS\"\n";

// Cases are filled by position. The scene comes last so that main menu cases can leave it out and
// take the default.
struct BackCase {
    std::string name;
    std::string toPage;       // the taps that open the page, ending by frame 120
    std::string page, under;  // the page, and the page Esc and BACK go back to
    std::string backButton;
    std::string scene = "MainMenu";
};

class WayBack : public MenuWaysBack, public testing::WithParamInterface<BackCase> {
protected:
    // The way back comes at frame 150, after the route has ended, and the run goes on to frame 200
    // so the page can change. For GarageTrains the taps fall at 30 and 90; after the way back
    // TrainSelection must be hidden and LevelSelection shown.
    void goBack(const std::string& way) {
        const BackCase& c = GetParam();
        play("scene " + c.scene + "\n" + c.toPage + way, 200, c.scene);
        EXPECT_FALSE(shown(c.page));
        EXPECT_TRUE(shown(c.under));
        // Two steps back would reach the front page's own way out.
        EXPECT_FALSE(shown(c.scene == "Garage" ? "Canvas/LoadingMenu" : "Canvas/QuitDialog"))
            << "one step back, not two";
    }
};

TEST_P(WayBack, EscGoesBack) {
    goBack("@f150 key press Escape\n");
}

// The button's path comes from the case because not every page calls it BACK: the settings pages
// use CLOSE and the money notice uses OK.
TEST_P(WayBack, TheBackButtonGoesBack) {
    goBack("@f150 tap-object \"" + GetParam().backButton + "\"\n");
}

// Nine cases under two tests make 18 runs. GarageNotEnoughMoney is opened from the car page, yet
// its way back leads to the Garage's front page.
INSTANTIATE_TEST_SUITE_P(
    Menus, WayBack,
    testing::Values(
        BackCase{"TrainShop", kToShop, "Canvas/TrainShop", "Canvas/MainMenuCanvas", "Canvas/TrainShop/BACK"},
        BackCase{"ModeSelection", kToModes, "Canvas/ModeSelection", "Canvas/TrainShop",
                 "Canvas/ModeSelection/BACK"},
        BackCase{"CareerLevels", kToCareer, "Canvas/LevelSelectionDay", "Canvas/ModeSelection",
                 "Canvas/LevelSelectionDay/BACK"},
        BackCase{"Settings", "@f30 tap-object \"Canvas/MainMenuCanvas/SETTINGS\"\n", "Canvas/Settings",
                 "Canvas/MainMenuCanvas", "Canvas/Settings/CLOSE"},
        BackCase{"GarageLevels", kToGarageLevels, "Canvas/LevelSelection", "Canvas/Front",
                 "Canvas/LevelSelection/BACK", "Garage"},
        BackCase{"GarageTrains", kToGarageLevels + "@f90 tap-object \"Canvas/LevelSelection/Level (1)\"\n",
                 "Canvas/TrainSelection", "Canvas/LevelSelection", "Canvas/TrainSelection/BACK", "Garage"},
        BackCase{"GarageCars", kToGarageCars, "Canvas/CarSelection", "Canvas/Front",
                 "Canvas/CarSelection/BACK", "Garage"},
        BackCase{"GarageNotEnoughMoney",
                 kToGarageCars + "@f60 tap-object \"Canvas/CarSelection/>\"\n" +
                     "@f70 tap-object \"Canvas/CarSelection/>\"\n" +
                     "@f90 tap-object \"Canvas/CarSelection/BUY\"\n",
                 "Canvas/NotEnoughMoney", "Canvas/Front", "Canvas/NotEnoughMoney/Card/OK", "Garage"},
        BackCase{"GarageSettings", "@f30 tap-object \"Canvas/Front/SETTINGS\"\n", "Canvas/Settings",
                 "Canvas/Front", "Canvas/Settings/Card/CLOSE", "Garage"}),
    testsupport::caseName<BackCase>);

// The Garage is entered from the main menu: Esc on its front page goes back there, through the
// loading panel its MAIN MENU shows.
TEST_F(MenuWaysBack, EscOnTheGaragesFrontPageGoesBackToTheMainMenu) {
    play("scene Garage\n@f30 key press Escape\n", 60, "Garage");
    // Checked before the further steps, because the scene changes once loading is done.
    EXPECT_TRUE(shown("Canvas/LoadingMenu"));
    steps(6 * 60);
    EXPECT_EQ(scenes->activeScene(), "MainMenu");
}

// Esc only opens the dialog over the front page; no quit is requested until YES is tapped.
TEST_F(MenuWaysBack, EscOnTheFrontPageAsksBeforeQuitting) {
    play("scene MainMenu\n@f30 key press Escape\n", 60);
    EXPECT_TRUE(shown("Canvas/QuitDialog"));
    EXPECT_TRUE(shown("Canvas/MainMenuCanvas"));
    EXPECT_FALSE(world.service<engine::Platform>()->quitRequested());
}

// The key that opens the dialog on the bare front page closes it here, and that counts as a no.
TEST_F(MenuWaysBack, QuitAskedThenEscIsNo) {
    play("scene MainMenu\n@f30 tap-object \"Canvas/MainMenuCanvas/QUIT\"\n@f60 key press Escape\n", 90);
    EXPECT_FALSE(shown("Canvas/QuitDialog"));
    EXPECT_TRUE(shown("Canvas/MainMenuCanvas"));
    EXPECT_FALSE(world.service<engine::Platform>()->quitRequested());
}

TEST_F(MenuWaysBack, QuitAskedThenYesQuits) {
    play(
        "scene MainMenu\n@f30 tap-object \"Canvas/MainMenuCanvas/QUIT\"\n@f90 tap-object "
        "\"Canvas/QuitDialog/YES\"\n",
        120);
    EXPECT_TRUE(world.service<engine::Platform>()->quitRequested());
}

// One run can try both modes because the refused tap on TRAFFIC leaves the mode page open for
// JUNCTION 30 frames later.
TEST_F(MenuWaysBack, ALockedModeNeverOpensItsLevelsAndSaysWhy) {
    play("scene MainMenu\n" + kToModes + "@f120 tap-object \"Canvas/ModeSelection/TRAFFIC\"\n" +
             "@f150 tap-object \"Canvas/ModeSelection/JUNCTION/Label\"\n",
         180);
    EXPECT_TRUE(shown("Canvas/ModeSelection"));
    EXPECT_FALSE(shown("Canvas/LevelSelectionTraffic"));
    EXPECT_FALSE(shown("Canvas/LevelSelectionJunction"));
    EXPECT_TRUE(world.log().contains("Notice: Finish career level 3 or watch 3 videos to unlock TRAFFIC"));
    EXPECT_TRUE(world.log().contains("Notice: Finish traffic level 3 or watch 3 videos to unlock JUNCTION"));
}

// Tiles count from 0 and the notice from 1: Level3 is the fourth level, so it waits for level 3,
// whose tile is Level2. SelectedLevel must stay 0 rather than become the tapped tile's 3.
TEST_F(MenuWaysBack, ALockedLevelTileShowsItsPadlockAndATapSaysWhyWithoutPickingIt) {
    play("scene MainMenu\n" + kToCareer + "@f150 tap-object \"Canvas/LevelSelectionDay/Level3\"\n", 180);
    EXPECT_FALSE(shown("Canvas/LevelSelectionDay/Level0/Lock"));
    EXPECT_TRUE(shown("Canvas/LevelSelectionDay/Level3/Lock"));
    EXPECT_TRUE(world.log().contains("Notice: Finish level 3 to unlock"));
    EXPECT_EQ(store.getInt("SelectedLevel"), 0);
}

TEST_F(MenuWaysBack, TheKeyboardAlonePressesPlay) {
    // Tab to PLAY on the front page and press it.
    std::string keys = "scene MainMenu\n";
    int frame = 30;
    // Spaces the keys 20 frames apart. The three presses land at frames 30, 50 and 70 and leave
    // frame at 90, so the run of 120 gives the shop 50 frames to open after Return.
    const auto press = [&](const std::string& key) {
        keys += "@f" + std::to_string(frame) + " key press " + key + "\n";
        frame += 20;
    };
    press("Tab");  // the first button in reading order: QUIT, top left
    press("Tab");  // PLAY, the next row down
    press("Return");
    play(keys, frame + 30);
    EXPECT_TRUE(shown("Canvas/TrainShop")) << keys;
}

TEST_F(MenuWaysBack, SoundAndMusicSayWhetherTheyAreOnAndShareTheOneVolume) {
    play("scene MainMenu\n@f30 tap-object \"Canvas/MainMenuCanvas/SETTINGS\"\n", 60);
    const auto label = [&](const std::string& path) {
        return world.findPath(path, true)->getComponent<engine::Text>()->text;
    };
    EXPECT_EQ(label("Canvas/Settings/Sound/Label"), "SOUND: ON");
    EXPECT_EQ(label("Canvas/Settings/Music/Label"), "MUSIC: ON");
    // Runs the button's click actions directly, as the script has already been played. Only Sound
    // is clicked, yet both labels must turn to OFF, which shows the shared volume.
    world.findPath("Canvas/Settings/Sound", true)->getComponent<engine::Button>()->performAllClickActions();
    steps(2);
    EXPECT_EQ(label("Canvas/Settings/Sound/Label"), "SOUND: OFF");
    EXPECT_EQ(label("Canvas/Settings/Music/Label"), "MUSIC: OFF");
}

}  // namespace
