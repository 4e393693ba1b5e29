#pragma once
// One run of the game: opens the stored settings, applies --set and --get, builds the world
// with every engine module, loads the first scene and runs frames until it is told to stop.

#include <filesystem>

#include "app/CommandLine.h"

namespace app {

// The process exit code: 0 for a normal end, 1 for a run that could not start or failed.
int runSession(const Options& options, const std::filesystem::path& content);

}  // namespace app
