#pragma once
// The display the game is shown on, as the game sees it: the play area's size in pixels (what the
// game lays itself out in), its orientation and the sleep timeout; and the display itself, the
// window's drawable pixels, which the window writes when it opens and whenever it is resized.
// Headless there is no display: the play area is the whole target drawn into.
//
// A scene that wants portrait asks for it (setOrientation(Portrait), as the puzzle's controllers
// do when they start): the play area turns to 720 x 1280 and is shown in the largest 9:16 area of
// the window, centred, with input mapped into it (playAreaOn); a portrait window it fills.

#include <algorithm>
#include <utility>

#include "engine/platform/Letterbox.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

enum class SleepTimeout { NeverSleep = -1, SystemSetting = -2 };

struct Screen {
    int width = 1280;
    int height = 720;
    // Read freely; change it through setOrientation so the size turns with it.
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
    // The window's drawable size in pixels; 0 while there is no window.
    int displayWidth = 0;
    int displayHeight = 0;
    // Whether the window has the keyboard and can be seen; headless it always has both.
    bool focused = true;
    bool visible = true;
    // How many times the window has lost the player (focus or sight): a level that looks once a
    // frame still sees a loss that came and went between two frames.
    unsigned awayCount = 0;

    // As a device does when the app asks for an orientation: portrait puts the long side
    // upright, landscape lays it flat; auto-rotation follows the display's shape (and keeps
    // whatever the play area is while there is no display).
    void setOrientation(ScreenOrientation wanted) {
        orientation = wanted;
        if (wanted == ScreenOrientation::AutoRotation) {
            if (displayWidth > 0 && displayHeight > 0) turnTo(displayHeight > displayWidth);
            return;
        }
        turnTo(wanted == ScreenOrientation::Portrait || wanted == ScreenOrientation::PortraitUpsideDown);
    }

    // The window's: when it opens and whenever it is resized.
    void setDisplaySize(int drawableWidth, int drawableHeight) {
        displayWidth = drawableWidth;
        displayHeight = drawableHeight;
        if (orientation == ScreenOrientation::AutoRotation) setOrientation(orientation);
    }

    // The window's, on its focus and visibility events.
    void setPresence(bool hasFocus, bool shown) {
        if ((focused && visible) && !(hasFocus && shown)) ++awayCount;
        focused = hasFocus;
        visible = shown;
    }

    // Where the play area lies on a target of that size (the display, or an offscreen picture):
    // the largest rectangle of its shape, centred. Worked out once a frame, by the loop that
    // maps the frame's input through it and draws the frame into it.
    Viewport playAreaOn(int targetWidth, int targetHeight) const {
        return letterbox(targetWidth, targetHeight, width, height);
    }

    // The size a desktop window opens at: the play area laid flat, whatever the first scene asked
    // for, since a desktop display is wider than tall (a portrait scene draws in its middle 9:16).
    std::pair<int, int> windowSize() const { return {std::max(width, height), std::min(width, height)}; }

private:
    void turnTo(bool portrait) {
        if (portrait != (height > width) && width != height) std::swap(width, height);
    }
};

}  // namespace engine
