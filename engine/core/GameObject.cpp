/*
 * Keeps a scene tree in which each parent owns its children and components through unique_ptr,
 * with parent_ as the plain pointer back. Operations that alter the tree take one of two routes:
 * an object that is live in a world hands the work to World, while a detached tree edits its own
 * lists and flags. Changes to detached children or to components also bump the shared hierarchy
 * version, so caches of what lies above an object look again.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() {
    // Children first, then components: a component's destructor may still look at its object.
    children_.clear();
    // Left to implicit destruction, components_ would go first, because it is declared after
    // children_.
    components_.clear();
}

void GameObject::setActive(bool active) {
    if (world_ && live_)
        world_->setActive(*this, active);
    else
        activeSelf_ = active;
}

// Backtracks over siblings of the same name: for "a/b", if the first "a" has no "b", the next "a"
// is tried.
GameObject* GameObject::findChild(std::string_view nameOrPath, bool activeOnly) const {
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name != first || (activeOnly && !child->activeInHierarchy_)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (GameObject* hit = child->findChild(nameOrPath.substr(slash + 1), activeOnly)) return hit;
    }
    return nullptr;
}

GameObject& GameObject::addChild(std::string childName) {
    return attachChild(std::make_unique<GameObject>(std::move(childName)));
}

GameObject& GameObject::attachChild(std::unique_ptr<GameObject> child) {
    if (live_ && world_) return world_->adopt(std::move(child), this);
    GameObject& ref = *child;
    ref.parent_ = this;
    children_.push_back(std::move(child));
    hierarchyChanged();
    return ref;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // The world pose is read before the move, since it depends on the parent.
    const Vec3 pos = transform.position();
    const Quat rot = transform.rotation();
    std::unique_ptr<GameObject> owned;
    if (world_ && live_) {
        owned = world_->detach(*this);
    } else {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
        // Ownership moves out first, so erasing the emptied slot does not destroy this object.
        owned = std::move(*it);
        list.erase(it);
    }
    const bool wasActive = activeInHierarchy_;
    if (world_ && live_)
        world_->attach(*this, newParent, std::move(owned));
    else {
        parent_ = newParent;
        newParent->children_.push_back(std::move(owned));
        hierarchyChanged();
    }
    if (worldPositionStays) {
        transform.setPosition(pos);
        transform.setRotation(rot);
    }
    if (world_ && live_) {
        // Worked out from the new parent's state: an active object moved from an active parent to
        // an inactive one gets nowActive false and is deactivated.
        const bool nowActive = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
        if (nowActive && !wasActive) world_->activateTree(*this);
        if (!nowActive && wasActive) world_->deactivateTree(*this);
    }
}

// A root gives 0 whatever its place among the world's roots.
std::size_t GameObject::siblingIndex() const {
    if (!parent_) return 0;
    const auto& list = parent_->children_;
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; }) -
           list.begin();
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    assert(component->type_ && "components come from a ComponentType factory or addComponent<T>");
    Component& ref = *component;
    ref.gameObject_ = this;
    components_.push_back(std::move(component));
    hooks_ |= ref.type().hooks;
    hierarchyChanged();
    // Told last, when the component already has its owner and the hook mask includes it.
    if (world_ && live_) world_->componentAdded(ref);
    return ref;
}

void GameObject::removeComponent(const Component& c) {
    std::erase_if(components_, [&c](const auto& p) { return p.get() == &c; });
    // Rebuilt from what is left, because another component may share a hook bit. The erase above
    // has destroyed c.
    hooks_ = 0;
    for (const auto& left : components_) hooks_ |= left->type().hooks;
    hierarchyChanged();
}

// Matches the exact type name, so a derived type is not found by its base's name, unlike
// getComponent<T>().
Component* GameObject::getComponent(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->type().name == typeName) return c.get();
    return nullptr;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

std::vector<Component*> componentsOf(GameObject& object) {
    std::vector<Component*> out;
    for (const auto& c : object.components()) out.push_back(c.get());
    return out;
}

Object* asObject(GameObject& object) {
    return &object;
}

// A null target fails both casts and gives "?".
std::string describeTarget(const Object* target) {
    if (auto* o = dynamic_cast<const GameObject*>(target)) return o->path();
    if (auto* c = dynamic_cast<const Component*>(target)) return c->describe();
    return "?";
}

}  // namespace engine
