/*
 * Checks how a screen's size follows the orientation asked for, how the play area is fitted into a
 * display, and how absences are counted. Each test sets a state on a fresh screen and reads back
 * its fields or the rectangle from playAreaOn. The scene's size and the display's size are
 * separate things here: the first turns with the orientation, the second changes it only under
 * AutoRotation.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

using engine::Screen;
using engine::ScreenOrientation;

TEST(Screen, SizeTurnsWithTheOrientationAskedFor) {
    struct Case {
        ScreenOrientation from, to;
        int width, height;  // from 1280 x 720 set to `from` first
    };
    const Case cases[] = {
        {ScreenOrientation::LandscapeLeft, ScreenOrientation::Portrait, 720, 1280},
        {ScreenOrientation::LandscapeLeft, ScreenOrientation::PortraitUpsideDown, 720, 1280},
        {ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight, 1280, 720},
        {ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft, 1280, 720},
        {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown, 720, 1280},
        {ScreenOrientation::Portrait, ScreenOrientation::AutoRotation, 720, 1280},
        {ScreenOrientation::LandscapeLeft, ScreenOrientation::AutoRotation, 1280, 720},
    };
    for (const Case& c : cases) {
        // A fresh screen per case keeps the turn of one row out of the next, since the size
        // depends on the orientation held before.
        Screen screen;
        screen.setOrientation(c.from);
        screen.setOrientation(c.to);
        EXPECT_EQ(screen.orientation, c.to);
        EXPECT_EQ(screen.width, c.width) << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
        EXPECT_EQ(screen.height, c.height) << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
    }
}

TEST(Screen, AWindowOpensLandscapeEvenOnAPortraitScene) {
    Screen screen;
    screen.setOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(screen.windowSize(), (std::pair{1280, 720}));
    // The 720 x 1280 scene is scaled by 720 / 1280 = 0.5625 to fit the height, so it is 405 wide.
    // The bars share the other 875 pixels, and 437.5 is cut down to 437.
    const engine::Viewport area = screen.playAreaOn(1280, 720);
    EXPECT_EQ(area.width, 405);
    EXPECT_EQ(area.height, 720);
    EXPECT_EQ(area.x, 437);
}

TEST(Screen, SquareDisplayKeepsItsSize) {
    Screen screen{.width = 800, .height = 800};
    screen.setOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(screen.width, 800);
    EXPECT_EQ(screen.height, 800);
}

TEST(Screen, TheDisplaySizeLeavesThePlayAreaAloneUnlessTheGameFollowsTheDisplay) {
    Screen screen;
    screen.setDisplaySize(900, 1600);  // a portrait window
    EXPECT_EQ(screen.width, 1280) << "a landscape scene stays landscape, letterboxed";
    // The width limits here: 900 / 1280 = 0.703125, and 720 times that is 506.25, cut to 506.
    EXPECT_EQ(screen.playAreaOn(900, 1600).width, 900);
    EXPECT_EQ(screen.playAreaOn(900, 1600).height, 506);
    // Following the display swaps the scene's own sides, 1280 and 720; it does not take on the
    // display's 900 x 1600.
    screen.setOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(screen.width, 720);
    EXPECT_EQ(screen.height, 1280);
    screen.setDisplaySize(1600, 900);  // turned back
    EXPECT_EQ(screen.width, 1280);
    EXPECT_EQ(screen.height, 720);
    // A portrait scene fills a portrait window.
    screen.setOrientation(ScreenOrientation::Portrait);
    const engine::Viewport filled = screen.playAreaOn(720, 1280);
    EXPECT_EQ(filled, (engine::Viewport{0, 0, 720, 1280, 1}));
}

TEST(Screen, CountsEachTimeThePlayerLosesTheWindowOnce) {
    Screen screen;
    EXPECT_EQ(screen.awayCount, 0u);
    screen.setPresence(false, true);  // focus lost
    EXPECT_EQ(screen.awayCount, 1u);
    screen.setPresence(false, false);  // then minimised: still the same absence
    EXPECT_EQ(screen.awayCount, 1u);
    // The player is back only when the window has both focus and visibility, so this step neither
    // ends the absence nor starts another.
    screen.setPresence(true, false);  // focus back, still hidden
    EXPECT_EQ(screen.awayCount, 1u);
    screen.setPresence(true, true);
    EXPECT_TRUE(screen.focused && screen.visible);
    screen.setPresence(true, false);  // hidden again
    EXPECT_EQ(screen.awayCount, 2u);
}
