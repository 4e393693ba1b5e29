#pragma once
// A node of the scene tree: name, tag, layer, active flag, transform, children and components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentDescription.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // 0..31

private:
    // In the room the transform's alignment leaves: one more field takes the object into the
    // allocator's next size class, where with 10,000 trains a physics step cost a tenth more.
    HookMask hooks_ = 0;

public:
    Transform transform{*this};

    // ---- Activation ----
    bool activeSelf() const { return activeSelf_; }
    // Active and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Synchronous: awake (first time) and onEnable of everything now active below run before this returns.
    void setActive(bool active);

    // ---- Hierarchy ----
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // A child by name, or a path "a/b/c" below this object; inactive objects are included unless
    // activeOnly, which passes over an inactive object for a later active one of the same name.
    GameObject* findChild(std::string_view nameOrPath, bool activeOnly = false) const;
    // Creates a child; under a live object it joins the running scene at once.
    GameObject& addChild(std::string childName);
    // Adds a built tree as the last child; under a live object it joins the running scene at once.
    GameObject& attachChild(std::unique_ptr<GameObject> child);
    // Moves this object under another (null: to the scene root), keeping its world pose when asked.
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    std::size_t siblingIndex() const;

    // ---- Components ----
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    Component& addComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Every hook that a component of this object overrides, so an event nobody here hooks is
    // passed over without visiting the components.
    HookMask hooks() const { return hooks_; }
    Component* getComponent(std::string_view typeName) const;
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // This object first, then its children depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    // The running world, or null for a template that is not part of a scene.
    World* world() const { return world_; }
    bool isLive() const { return live_; }
    bool isPersistent() const { return persistent_; }
    // "Root/Child/Grandchild", for log lines.
    std::string path() const;

    // Changes whenever any object anywhere gains or loses a parent, a child or a component, so a
    // cache of what lies above an object (a UI rect's parent rect and canvas) knows to look again.
    static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }

private:
    friend class World;
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    static void hierarchyChanged() { ++hierarchyVersion_; }
    void removeComponent(const Component& c);
    static inline std::uint64_t hierarchyVersion_ = 1;

    World* world_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool live_ = false;
    bool destroyQueued_ = false;
    bool persistent_ = false;
};

// Switches an object that scene data may leave unset, or that is gone: then there is nothing to do.
inline void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    componentTypeOf<T>().stamp(*component);
    T& ref = *component;
    addComponent(std::move(component));
    return ref;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* hit = componentAs<T>(c.get())) return hit;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* hit = componentAs<T>(c.get())) out.push_back(hit);
    return out;
}

template <class T>
void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !(live_ ? activeInHierarchy_ : activeSelf_)) return;
    for (const auto& c : components_)
        if (auto* hit = componentAs<T>(c.get())) {
            out.push_back(hit);
            if (firstOnly) return;
        }
    for (const auto& child : children_) {
        child->collectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* hit = o->getComponent<T>()) return hit;
    return nullptr;
}

}  // namespace engine
