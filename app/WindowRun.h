#pragma once
// The desktop window: opens it on the loaded scene and runs frames at the display's rate,
// advancing game time by each measured frame, until the window is closed or the game quits.

#include <optional>

namespace engine {
class World;
}

namespace app {

// The exit code once the window closed; none (said in one line) when no window could be opened
// here (no display, no OpenGL 3.3), so the caller can run headless instead. A shader that fails
// is reported and ends the run with 1. With `playerAnswersSdks` the player closes rewarded videos
// and answers the consent form; otherwise (a bot or a script plays) the SDKs' settings do.
std::optional<int> runWindow(engine::World& world, bool playerAnswersSdks);

}  // namespace app
