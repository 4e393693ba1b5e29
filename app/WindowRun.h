#pragma once
// The desktop window: opens it on the loaded scene and runs frames at the display's rate,
// advancing game time by each measured frame, until the window is closed or the game quits.

#include <optional>

namespace engine {
class World;
}

namespace app {

struct Options;

// The exit code once the window closed. When no window can be opened here (no display, no OpenGL
// 3.3): none, said in one line, for a run that ends by itself (--frames, --until, --autoplay), so
// the caller runs it headless; otherwise 1, naming --headless, since a run nobody sees and nothing
// ends would spin for ever. A shader that fails is reported and ends the run with 1. With
// `playerAnswersSdks` the player closes rewarded videos and answers the consent form; otherwise (a
// bot or a script plays) the SDKs' settings do.
std::optional<int> runWindow(engine::World& world, const Options& options, bool playerAnswersSdks);

}  // namespace app
