/*
 * Makes its copies once and lends them out by index. A place in objects_ is also the index into
 * out_, and placeOf_ leads from an object's address back to it. idle_ is a stack, so the object
 * given back last is taken first.
 */
#include "engine/core/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

ObjectPool::ObjectPool(World& world, const GameObject& original, std::size_t count, GameObject* parent) {
    objects_.reserve(count);
    idle_.reserve(count);
    out_.assign(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        auto tree = World::copyTree(original);
        // Made asleep: nothing of it runs until it is taken.
        tree->setActive(false);
        GameObject& object = world.adopt(std::move(tree), parent);
        placeOf_[&object] = i;
        objects_.emplace_back(&object);
    }
    // Taken in the order made.
    for (std::size_t i = count; i-- > 0;) idle_.push_back(i);
}

GameObject* ObjectPool::take() {
    GameObject* object = nextIdle();
    if (object) activate(*object);
    return object;
}

GameObject* ObjectPool::nextIdle() {
    while (!idle_.empty()) {
        const std::size_t place = idle_.back();
        idle_.pop_back();
        GameObject* object = objects_[place].get();
        if (!object) continue;  // destroyed meanwhile: never handed out again
        out_[place] = true;
        return object;
    }
    return nullptr;
}

void ObjectPool::activate(GameObject& object) {
    object.setActive(true);
}

bool ObjectPool::giveBack(GameObject& object) {
    const auto it = placeOf_.find(&object);
    // An address alone proves nothing: a pooled object may be gone and a new one stand at its
    // address, so the Ref must still lead here.
    if (it == placeOf_.end() || !out_[it->second] || objects_[it->second].get() != &object) return false;
    // Cleared before onDisable runs, so a nested giveBack returns false and the place is queued
    // once.
    out_[it->second] = false;
    object.setActive(false);
    idle_.push_back(it->second);
    return true;
}

}  // namespace engine
