#pragma once
// Reads scene and template files into object trees that are not live yet, checking everything:
// unknown component types and fields, wrong value types, dangling references, and each
// component type's own rules (array sizes, index ranges). Errors name file, JSON path and rule.
//
// Scene file content/scenes/<Name>.json:   { "objects": [ node, ... ] }
// Template file content/templates/<name>.json: one node
// Node: { "id", "name", "tag", "layer", "active", "transform": { "position", "rotation", "scale" },
//         "components": [ { "type": "X", "enabled": true, field: value, ... } ], "children": [ node, ... ] }
//   or: { "template": "name", "id", ... } — the template's tree in place; "name", "tag", "layer",
//       "active" and "transform" replace the template root's, "components" entries override the fields
//       of the root's component of that type (or add one), "children" are added.
// A child node may say "under": "Locomotive/Body" (a path of child names, as GameObject::findChild):
//   it is added below that descendant of its parent instead, e.g. into a template instance's tree.
// A child node may say "override": "Label" (such a path) instead: it adds no object but changes that
//   descendant of its parent as a template instance changes the template's root ("name", "tag",
//   "layer", "active", "transform" replace, "components" override by type or add, "children" are
//   added), and its "id" names the descendant in the scope of the node, e.g. a level button's label
//   text and the id the scene knows its selector by.
// Limits (see JsonReader.h): 64 levels of JSON per file, 64 levels of objects (template instances
// included), numbers that fit a float. Template names are relative paths under templates/.
// References: "#id" (an object) or "#id:Type" (a component on it). Ids inside a template instance
// are its own; from outside they are reached as "#instanceId/innerId".

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/scene/LoadError.h"

namespace engine {

struct LoadedScene {
    std::vector<std::unique_ptr<GameObject>> roots;
    LoadErrors errors;
    bool ok() const { return errors.empty(); }
};

class SceneLoader {
public:
    explicit SceneLoader(std::filesystem::path contentRoot);
    // Sources built on first use point at their loader.
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    const std::filesystem::path& contentRoot() const { return root_; }
    std::filesystem::path scenePath(const std::string& name) const;
    std::filesystem::path templatePath(const std::string& name) const;

    // The running game's loader builds a template that a scene's field names (not one the scene
    // places with "template") when it is first placed, not with the scene: a name that is not safe
    // or has no file is still an error of the scene, the rest is reported when it is built.
    // Off by default, so a content check builds everything.
    void buildTemplatesOnFirstUse(bool onFirstUse) { onFirstUse_ = onFirstUse; }

    LoadedScene loadScene(const std::string& name);
    // A scene from JSON text already in memory; `file` names it in errors.
    LoadedScene loadSceneText(const std::string& text, const std::string& file);
    // A template by name, loaded once and cached; errors are added to `errors`.
    Prefab prefab(const std::string& name, LoadErrors& errors);
    // A template as built alone, for instances to copy rather than build again from its JSON (a
    // scene places the same train seven times). Null where an instance must be built in place:
    // the template has problems alone (they may be ones the place settles, such as a reference to
    // an id of the scene), or holds a component that cannot be copied.
    struct BuiltTemplate {
        std::shared_ptr<const GameObject> root;
        // Each id by its scoped key, as the builder registered them, with the place `plan` gives
        // its object (World::copyTree lists what a copy made in that order).
        std::vector<std::pair<std::string, std::size_t>> ids;
        int deepest = 0;                              // objects and instances nested, the root counted
        std::shared_ptr<const World::CopyPlan> plan;  // made once, for every copy
    };
    const BuiltTemplate* builtTemplate(const std::string& name);
    // The source that builds the named template on first use, or null where it is built now: off,
    // inside a template being built (so its chains and loops are found now), already built, or a
    // name the scene must be told about.
    std::shared_ptr<PrefabSource> onFirstUse(const std::string& name);
    // A template file's parsed JSON, read once (a scene places the same template many times);
    // null, with the reasons added to `errors`, when it cannot be read.
    const Json* templateDocument(const std::string& name, LoadErrors& errors);

private:
    friend class SceneBuilder;
    // Names come from content and command lines: a relative path inside the content folder.
    static bool safeName(const std::string& name);
    // Frees each root's JSON once that root is built.
    LoadedScene loadSceneJson(Json& doc, const std::string& file);

    std::filesystem::path root_;
    std::map<std::string, Prefab> prefabs_;
    std::map<std::string, LoadErrors> prefabErrors_;
    struct TemplateFile {
        Json doc;
        LoadErrors errors;  // empty when doc holds the file
    };
    std::map<std::string, TemplateFile> templateFiles_;
    std::set<std::string> loadingPrefabs_;
    std::map<std::string, BuiltTemplate> builtTemplates_;  // root null: to be built in place
    bool onFirstUse_ = false;
    std::map<std::string, std::shared_ptr<PrefabSource>> firstUse_;
    // Sources built on first use hold this loader only as long as it lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Reads a whole file as JSON; errors say where the syntax breaks.
bool readJsonFile(const std::filesystem::path& file, const std::string& display, Json& out,
                  LoadErrors& errors);

}  // namespace engine
