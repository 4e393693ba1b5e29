/*
 * Turns scene and template JSON into object trees and caches what it learns about templates. A
 * scene is read and parsed, then its roots go one by one through a single SceneBuilder, whose
 * finish() runs once they are all built. Templates pass through prefab(), which stores either the
 * finished tree or the errors, so a name that failed is not built again. builtTemplate() and
 * onFirstUse() sit on the same maps: the first offers a tree to copy, the second hands out a
 * source that calls prefab() later. Problems are collected in LoadErrors lists, not thrown from
 * here.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <sstream>

#include "engine/core/ComponentDescription.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/scene/MappedFile.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

bool readJsonFile(const std::filesystem::path& file, const std::string& display, Json& out,
                  LoadErrors& errors) {
    const MappedFile in(file);
    if (!in.opened()) {
        errors.push_back({display, "", "cannot open " + file.string()});
        return false;
    }
    // The parser knows the JSON path and the rule but not the file, so the display name is joined
    // to them here.
    if (auto problem = parseJson(in.text(), out)) {
        errors.push_back({display, std::move(problem->path), std::move(problem->rule)});
        return false;
    }
    return true;
}

namespace {

// Holds a template's name until somebody needs the tree, then asks the loader for it once and
// keeps the answer, null included.
class TemplateOnFirstUse final : public PrefabSource {
public:
    TemplateOnFirstUse(SceneLoader& loader, std::weak_ptr<bool> alive, std::string name)
        : loader_(loader), alive_(std::move(alive)), name_(std::move(name)) {}

    std::shared_ptr<const GameObject> build(Log& log) override {
        if (tried_) return tree_;
        // Set before the work starts, so a failed build is not tried again, its errors are logged
        // once, and a nested call during the build gets the null tree instead of recursing.
        tried_ = true;
        // loader_ is a plain reference and dangles once the loader is destroyed, so this test must
        // come before any use of it.
        if (alive_.expired()) {
            log.error("template \"" + name_ + "\" was named by a scene whose loader is gone");
            return nullptr;
        }
        LoadErrors errors;
        tree_ = loader_.prefab(name_, errors).root;
        for (const auto& e : errors) log.error(e.text());
        return tree_;
    }

private:
    SceneLoader& loader_;
    std::weak_ptr<bool> alive_;
    std::string name_;
    bool tried_ = false;
    std::shared_ptr<const GameObject> tree_;
};

}  // namespace

SceneLoader::SceneLoader(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}

std::filesystem::path SceneLoader::scenePath(const std::string& name) const {
    return root_ / "scenes" / (name + ".json");
}

std::filesystem::path SceneLoader::templatePath(const std::string& name) const {
    return root_ / "templates" / (name + ".json");
}

// Splits the name at '/' and refuses empty, "." and ".." parts: "trains/local" passes, while
// "trains//local" and "trains/../local" do not. The empty test comes first because front() needs
// at least one character.
bool SceneLoader::safeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::stringstream parts(name);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

LoadedScene SceneLoader::loadScene(const std::string& name) {
    LoadedScene scene;
    const std::string display = "scenes/" + name + ".json";
    if (!safeName(name)) {
        scene.errors.push_back({display, "", "not a valid scene name"});
        return scene;
    }
    Json doc;
    if (!readJsonFile(scenePath(name), display, doc, scene.errors)) return scene;
    scene = loadSceneJson(doc, display);
    releaseJson(doc);
    return scene;
}

LoadedScene SceneLoader::loadSceneText(const std::string& text, const std::string& file) {
    LoadedScene scene;
    Json doc;
    if (auto problem = parseJson(text, doc)) {
        scene.errors.push_back({file, std::move(problem->path), std::move(problem->rule)});
        return scene;
    }
    scene = loadSceneJson(doc, file);
    releaseJson(doc);
    return scene;
}

LoadedScene SceneLoader::loadSceneJson(Json& doc, const std::string& file) {
    LoadedScene scene;
    // The order matters: contains() is tested before operator[], which on a mutable object would
    // insert a null "objects" member.
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        scene.errors.push_back({file, "$", "a scene file is an object with an \"objects\" array"});
        return scene;
    }
    // An unknown member is recorded but does not stop the build, so one load can report it
    // together with the problems inside the objects.
    for (const auto& [key, value] : doc.items())
        if (key != "objects") scene.errors.push_back({file, "$." + key, "unknown member of a scene file"});
    SceneBuilder builder(*this, file, scene.errors);
    Json& objects = doc["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (auto root = builder.buildNode(objects[i], "$.objects[" + std::to_string(i) + "]", ""))
            scene.roots.push_back(std::move(root));
        // Built, a root's JSON is done with (what finish() binds it holds as text): freed now, its
        // memory serves the roots after it, and a first load touches that much less new memory.
        releaseJson(objects[i]);
    }
    // Waits until the last root is built, because a reference in an early root may name an id in a
    // later one.
    builder.finish();
    return scene;
}

namespace {
// True when each component in the whole subtree has a type with a clone function; one without it,
// at any depth, rules out copying the tree.
bool copiesWhole(const GameObject& object) {
    for (const auto& c : object.components())
        if (!c->type().clone) return false;
    for (const auto& child : object.children())
        if (!copiesWhole(*child)) return false;
    return true;
}
}  // namespace

// Looks in the cache of trees, then in the cache of errors, and builds only when both miss. A
// cached failure adds its errors to each caller's list again, so every place that names the
// template hears why.
Prefab SceneLoader::prefab(const std::string& name, LoadErrors& errors) {
    if (auto it = prefabs_.find(name); it != prefabs_.end()) return it->second;
    if (auto it = prefabErrors_.find(name); it != prefabErrors_.end()) {
        errors.insert(errors.end(), it->second.begin(), it->second.end());
        return {};
    }
    const std::string display = "templates/" + name + ".json";
    LoadErrors found;
    if (!safeName(name)) {
        found.push_back({display, "", "not a valid template name"});
    } else if (loadingPrefabs_.size() >= kMaxJsonDepth) {
        // Each template a template field names is loaded inside the one naming it.
        found.push_back(
            {display, "",
             "templates name templates more than " + std::to_string(kMaxJsonDepth) + " levels deep"});
        // Returns without caching: the depth depends on the chain that led here, and the same
        // template may load well from a shorter one.
        errors.insert(errors.end(), found.begin(), found.end());
        return {};
    } else if (loadingPrefabs_.count(name)) {
        found.push_back({display, "", "template refers to itself"});
        // Not cached here either, since an outer call is still building this name and will store
        // the result itself.
        errors.insert(errors.end(), found.begin(), found.end());
        return {};
    } else {
        if (const Json* doc = templateDocument(name, found)) {
            // The name stays in the set while the builder runs, so nested prefab() calls can see
            // both a loop and the depth of the chain. It must be erased again on the way out, or
            // later loads would count it as still in progress.
            loadingPrefabs_.insert(name);
            SceneBuilder builder(*this, display, found);
            std::unique_ptr<GameObject> root = builder.buildNode(*doc, "$", "");
            builder.finish();
            loadingPrefabs_.erase(name);
            // A tree with even one error is dropped, so what the cache holds was built without
            // errors.
            if (root && found.empty()) {
                Prefab p{name, std::shared_ptr<const GameObject>(std::move(root))};
                prefabs_[name] = p;
                // Instances copy the tree only when all of it can be copied; else each is built in place.
                BuiltTemplate& built = builtTemplates_[name];
                // When this is false the entry stays with a null root, which tells builtTemplate()
                // that instances must be built in place.
                if (copiesWhole(*p.root)) {
                    built.root = p.root;
                    built.deepest = builder.deepest();
                    built.plan = std::make_shared<const World::CopyPlan>(*p.root);
                    // Pointers into this tree mean nothing in a copy, so each id is stored as its
                    // object's place in the plan.
                    for (const auto& [key, object] : builder.ids())
                        built.ids.emplace_back(key, *built.plan->placeOf(object));
                }
                return p;
            }
        }
    }
    prefabErrors_[name] = found;
    errors.insert(errors.end(), found.begin(), found.end());
    return {};
}

const SceneLoader::BuiltTemplate* SceneLoader::builtTemplate(const std::string& name) {
    if (auto it = builtTemplates_.find(name); it != builtTemplates_.end())
        return it->second.root ? &it->second : nullptr;
    // A template being built is not there to copy yet (one that holds itself is an error in place).
    if (loadingPrefabs_.count(name)) return nullptr;
    // These errors are dropped on purpose: the null result sends the caller to build in place,
    // where problems are judged in their real surroundings.
    LoadErrors alone;
    prefab(name, alone);
    // After a failed build, operator[] adds an entry with a null root, so the next call returns
    // null at the first lookup. Map entries do not move, so the returned pointer survives later
    // insertions.
    const BuiltTemplate& built = builtTemplates_[name];
    return built.root ? &built : nullptr;
}

std::shared_ptr<PrefabSource> SceneLoader::onFirstUse(const std::string& name) {
    if (!onFirstUse_ || !loadingPrefabs_.empty() || prefabs_.count(name) || prefabErrors_.count(name))
        return nullptr;
    // Scenes naming the same template share one source, and so one build.
    if (auto it = firstUse_.find(name); it != firstUse_.end()) return it->second;
    std::error_code ec;
    // The error_code overload makes a file system failure count as "no file" instead of throwing.
    if (!safeName(name) || !std::filesystem::is_regular_file(templatePath(name), ec)) return nullptr;
    auto source = std::make_shared<TemplateOnFirstUse>(*this, alive_, name);
    firstUse_.emplace(name, source);
    return source;
}

const Json* SceneLoader::templateDocument(const std::string& name, LoadErrors& errors) {
    auto it = templateFiles_.find(name);
    if (it == templateFiles_.end()) {
        TemplateFile file;
        readJsonFile(templatePath(name), "templates/" + name + ".json", file.doc, file.errors);
        // Stored even when reading failed, so a missing or malformed file is opened once and its
        // errors are repeated from memory.
        it = templateFiles_.emplace(name, std::move(file)).first;
    }
    const TemplateFile& file = it->second;
    errors.insert(errors.end(), file.errors.begin(), file.errors.end());
    return file.errors.empty() ? &file.doc : nullptr;
}

}  // namespace engine
