#pragma once
// Reads content/build.json and checks all content: every scene of the build order and every
// template file loads without error.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/LoadError.h"

namespace engine {

// content/build.json: { "scenes": [ "Boot", "MainMenu", ... ] } — scene names in build order.
bool readBuildOrder(const std::filesystem::path& contentRoot, std::vector<std::string>& scenes,
                    LoadErrors& errors);

// Everything found wrong in the content folder; empty when all is well.
LoadErrors checkContent(const std::filesystem::path& contentRoot);

}  // namespace engine
