#pragma once
// The display the game is shown on: size in pixels, orientation and sleep timeout.
// The window keeps it up to date; headless it stays at the size the runner chose, turned to
// match the orientation the game asks for.

#include <utility>

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

enum class SleepTimeout { NeverSleep = -1, SystemSetting = -2 };

struct Screen {
    int width = 1280;
    int height = 720;
    // Read freely; change it through setOrientation so the size turns with it.
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;

    // As a device does when the app asks for an orientation: portrait puts the long side
    // upright, landscape lays it flat; auto-rotation keeps whatever the display is now.
    void setOrientation(ScreenOrientation wanted) {
        orientation = wanted;
        if (wanted == ScreenOrientation::AutoRotation) return;
        const bool portrait =
            wanted == ScreenOrientation::Portrait || wanted == ScreenOrientation::PortraitUpsideDown;
        if (portrait != (height > width) && width != height) std::swap(width, height);
    }
};

}  // namespace engine
