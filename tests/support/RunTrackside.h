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

// The arguments of a headless GamePlay run of career level `level` with train 1, keeping its
// progress in `data`, followed by `extra`.
std::vector<std::string> careerRun(const TempDir& data, int level,
                                   const std::vector<std::string>& extra = {});

}  // namespace testsupport
