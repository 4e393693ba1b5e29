#pragma once
// A template: an object tree loaded from content/templates/, never live itself.
// World::instantiate copies it into the running scene.

#include <memory>
#include <string>

namespace engine {

class GameObject;

struct Prefab {
    std::string name;
    std::shared_ptr<const GameObject> root;
    explicit operator bool() const { return root != nullptr; }
};

}  // namespace engine
