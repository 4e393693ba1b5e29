#pragma once
// A template: an object tree loaded from content/templates/, never live itself.
// World::instantiate copies it into the running scene.

#include <memory>
#include <string>

namespace engine {

class GameObject;
class Log;

// Builds a template's tree when it is first placed. A running scene may name a template per
// level and place only one of them; loading every one with the scene was most of its load.
class PrefabSource {
public:
    virtual ~PrefabSource() = default;
    // The tree, built on the first call and kept; null, with the problems logged (file, JSON path
    // and rule), when the template cannot be built.
    virtual std::shared_ptr<const GameObject> build(Log& log) = 0;
};

struct Prefab {
    std::string name;
    std::shared_ptr<const GameObject> root;
    // Set, with root null, for a template built on first use; copies share it.
    std::shared_ptr<PrefabSource> source = nullptr;
    explicit operator bool() const { return root != nullptr || source != nullptr; }
    // The tree to copy: root, or the source's.
    std::shared_ptr<const GameObject> tree(Log& log) const {
        if (root || !source) return root;
        return source->build(log);
    }
};

}  // namespace engine
