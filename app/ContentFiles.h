#pragma once
// Content files outside scenes and templates that the runner reads at start: the shared materials,
// how their properties tint them, and the application's config. The content check reads them the same way.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Materials;
}

namespace app {

// Reads content/materials.json and the tint rules of content/tints.json into the registry, each
// when the game ships it. One line per problem.
std::vector<std::string> loadMaterials(engine::Materials& materials, const std::filesystem::path& content);
// Checks content/config/app.json. One line per problem.
std::vector<std::string> checkAppConfig(const std::filesystem::path& content);
// Checks that the build order lists every scene the game loads by name. One line per scene missing;
// a build order that cannot be read is the scene check's to report.
std::vector<std::string> checkSceneNames(const std::filesystem::path& content);

}  // namespace app
