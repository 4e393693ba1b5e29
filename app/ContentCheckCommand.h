#pragma once
// --check-content: every scene and template checked, every problem printed.

#include <filesystem>

#include "app/CommandLine.h"

namespace app {

// --content, else the game's own content folder.
std::filesystem::path contentRoot(const Options& options);
// Prints each problem on its own line; 0 when the content is sound, 2 otherwise.
int runContentCheck(const std::filesystem::path& content);

}  // namespace app
