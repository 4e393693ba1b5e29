#pragma once
// The headless frame loop: frames of exactly 1/60 s until --frames, the --until line or a quit
// request, then one summary line on standard output, the last line of the run:
//   "Run summary: scene GamePlay, 9321 frames, completed"
//   "Run summary: scene MainMenu, 120 frames, no outcome; progress not saved: <why>"
// The outcome is the --autoplay bot's ("completed", "failed"), else the awaited line
// ("logged \"Level Complete\""), else "no outcome".

#include "app/CommandLine.h"

namespace engine {
class World;
}

namespace app {

// Runs the loaded scene and returns the process exit code: 0 a normal end; 1 when the bot lost
// or reached no outcome, or the --until line never came; 3 when the run was otherwise fine but
// the world's settings store did not save its progress.
int runHeadless(engine::World& world, const Options& options);

}  // namespace app
