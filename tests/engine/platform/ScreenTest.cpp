/*
 * Checks that a screen swaps width and height when the orientation asked for doesn't fit its
 * present shape, and keeps them otherwise.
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
    // From 1280 x 720, Portrait gives 720 x 1280, while LandscapeRight changes nothing because the
    // screen is already wide. Turning a portrait upside down keeps it tall, and AutoRotation keeps
    // whatever shape the screen has. Both calls go through setOrientation, so the portrait rows
    // also test the swap back.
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
        Screen screen;
        screen.setOrientation(c.from);
        screen.setOrientation(c.to);
        EXPECT_EQ(screen.orientation, c.to);
        EXPECT_EQ(screen.width, c.width) << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
        EXPECT_EQ(screen.height, c.height) << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
    }
}

TEST(Screen, SquareDisplayKeepsItsSize) {
    // With equal sides a swap can't be seen, so the size must stay 800 x 800 in portrait too.
    Screen screen{.width = 800, .height = 800};
    screen.setOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(screen.width, 800);
    EXPECT_EQ(screen.height, 800);
}
