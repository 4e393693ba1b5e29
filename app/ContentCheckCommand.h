#pragma once
// --check-content: every scene and template checked, every problem printed.

#include <filesystem>

namespace app {

// Prints each problem on its own line; 0 when the content is sound, 2 otherwise.
int runContentCheck(const std::filesystem::path& content);

}  // namespace app
