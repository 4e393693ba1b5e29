/*
 * Checks the content folder by loading it. checkContent reads the build order, loads each scene it
 * names once, then loads the template files through the same SceneLoader, and gathers the faults
 * of all three steps into one list without repeats.
 */
#include "engine/scene/ContentCheck.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/scene/SceneLoader.h"

namespace engine {

bool readBuildOrder(const std::filesystem::path& contentRoot, std::vector<std::string>& scenes,
                    LoadErrors& errors) {
    const std::string display = "build.json";
    Json doc;
    if (!readJsonFile(contentRoot / "build.json", display, doc, errors)) return false;
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        errors.push_back({display, "$", "expected { \"scenes\": [ names in build order ] }"});
        return false;
    }
    std::set<std::string> seen;
    // The caller's list may already hold errors, so success is judged by whether this call added
    // one.
    const std::size_t before = errors.size();
    scenes.clear();
    const Json& list = doc["scenes"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = "$.scenes[" + std::to_string(i) + "]";
        if (!list[i].is_string() || list[i].get<std::string>().empty()) {
            errors.push_back({display, at, "expected a scene name"});
            continue;
        }
        const std::string name = list[i].get<std::string>();
        // The repeated name still goes into scenes; checkContent skips it with a set of its own.
        if (!seen.insert(name).second)
            errors.push_back({display, at, "scene \"" + name + "\" is listed twice"});
        scenes.push_back(name);
    }
    // An order like [""] already has its fault reported above, so only a truly empty list gets
    // this one.
    if (scenes.empty() && errors.size() == before)
        errors.push_back({display, "$.scenes", "the build order is empty"});
    return errors.size() == before;
}

LoadErrors checkContent(const std::filesystem::path& contentRoot) {
    LoadErrors errors;
    std::vector<std::string> scenes;
    SceneLoader loader(contentRoot);
    // Even a build order with faults names scenes worth checking.
    readBuildOrder(contentRoot, scenes, errors);
    std::set<std::string> checked;
    for (const auto& name : scenes) {
        if (checked.insert(name).second) {
            LoadedScene scene = loader.loadScene(name);
            errors.insert(errors.end(), scene.errors.begin(), scene.errors.end());
        }
    }
    const auto templates = contentRoot / "templates";
    if (std::filesystem::is_directory(templates)) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(templates)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            // templates/trains/loco.json becomes "trains/loco", with forward slashes on every
            // platform.
            auto rel = std::filesystem::relative(entry.path(), templates).replace_extension("");
            names.push_back(rel.generic_string());
        }
        // Directory iteration has no fixed order; sorting keeps the report the same from run to
        // run.
        std::sort(names.begin(), names.end());
        for (const auto& name : names) loader.prefab(name, errors);
    }
    // One problem can be reached through several scenes; report it once.
    std::vector<LoadError> unique;
    // Two errors count as one when file, path and rule text agree; the first stays in its place.
    std::set<std::string> seen;
    for (auto& e : errors)
        if (seen.insert(e.text()).second) unique.push_back(std::move(e));
    return unique;
}

}  // namespace engine
