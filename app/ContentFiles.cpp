/*
 * Reads or checks single content files and turns what is wrong into lines of text, leaving it to
 * the caller to print them or stop. An empty list means that nothing was found to report.
 */
#include "app/ContentFiles.h"

#include <algorithm>

#include "engine/platform/AppConfig.h"
#include "engine/render/Materials.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/SceneLoader.h"
#include "game/shell/SceneNames.h"

namespace app {

namespace {

// Reads one content file, when the game ships it, into `read`'s target. One line per problem.
template <class Read>
std::vector<std::string> readContentFile(const std::filesystem::path& content, const std::string& name,
                                         Read&& read) {
    const auto file = content / name;
    // A file that is not there is no problem and leaves the target as it was. One that cannot be
    // parsed returns its errors here, so read only sees a parsed document.
    if (!std::filesystem::exists(file)) return {};
    engine::Json doc;
    engine::LoadErrors errors;
    if (!engine::readJsonFile(file, name, doc, errors)) {
        std::vector<std::string> problems;
        for (const auto& e : errors) problems.push_back(e.text());
        return problems;
    }
    return read(doc, name);
}

}  // namespace

// Materials are read before their tints, and both files are read even if the first has problems,
// so one call reports on both.
std::vector<std::string> loadMaterials(engine::Materials& materials, const std::filesystem::path& content) {
    auto problems = readContentFile(
        content, "materials.json",
        [&](const engine::Json& doc, const std::string& file) { return materials.read(doc, file); });
    for (auto& p : readContentFile(
             content, "tints.json",
             [&](const engine::Json&doc, const std::string&file) { return materials.readTints(doc, file); }))
        problems.push_back(std::move(p));
    return problems;
}

std::vector<std::string> checkAppConfig(const std::filesystem::path& content) {
    const auto loaded = engine::AppConfig::load(content / "config" / "app.json", "config/app.json");
    // The loaded config is dropped; only its error text is used, so there is at most one entry.
    if (loaded.error.empty()) return {};
    return {loaded.error};
}

std::vector<std::string> checkSceneNames(const std::filesystem::path& content) {
    std::vector<std::string> order;
    engine::LoadErrors errors;
    if (!engine::readBuildOrder(content, order, errors)) return {};
    std::vector<std::string> problems;
    // Compares whole names, case included, and reports one line for each name that the build order
    // lacks.
    for (const char* scene : game::scenes::all)
        if (std::find(order.begin(), order.end(), scene) == order.end())
            problems.push_back(std::string("build.json: the game loads the scene \"") + scene +
                               "\" by name, which the build order does not list");
    return problems;
}

}  // namespace app
