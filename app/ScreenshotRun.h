#pragma once
// --screenshot: runs the loaded scene headless for --frames frames, then draws the last one
// offscreen and writes it as a PNG.

#include "app/CommandLine.h"

namespace engine {
class World;
}

namespace app {

// 0 once the file is written; 1 when there is no offscreen OpenGL, a shader fails or the file
// cannot be written (each said in one line).
int runScreenshot(engine::World& world, const Options& options);

}  // namespace app
