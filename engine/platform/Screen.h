#pragma once
// The display the game is shown on: size in pixels, orientation and sleep timeout.
// The window keeps it up to date; headless it stays at the size the runner chose.

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

enum class SleepTimeout { NeverSleep = -1, SystemSetting = -2 };

struct Screen {
    int width = 1280;
    int height = 720;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
};

}  // namespace engine
