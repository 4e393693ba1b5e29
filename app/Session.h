#pragma once
// One run of the game: opens the stored settings (on disk, else in memory), applies --set and
// --get, builds the world with every engine module, loads the first scene and runs it. A run that
// starts on a later scene (--scene) loads the build's first scene just before it, so what that
// scene keeps across loads (the ad service) is there as in a game started normally.

#include <filesystem>

#include "app/CommandLine.h"

namespace app {

// The process exit code (see app/HeadlessRun.h): 0 a normal end, 1 a run that could not start or
// failed, 2 bad input found before the first frame, 3 a normal end whose progress was not saved.
int runSession(const Options& options, const std::filesystem::path& content);

}  // namespace app
