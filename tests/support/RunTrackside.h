#pragma once
// Runs the trackside executable as a player or a script would, capturing its output and exit code.

#include <filesystem>
#include <string>
#include <vector>

#include "support/ScratchDirectory.h"

namespace testsupport {

struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

RunResult runTrackside(const std::vector<std::string>& args);
// The same for a copy of the executable placed elsewhere.
RunResult runExecutable(const std::filesystem::path& executable, const std::vector<std::string>& args);

// Runs get their data and content folders from here.
using TempDir = ScratchDirectory;

}  // namespace testsupport
