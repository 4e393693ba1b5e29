#pragma once
// Objects made once and used again and again (computer trains, road vehicles, puzzle tiles):
// taking one activates it, giving it back deactivates it. Nothing is built or destroyed after
// the pool is filled, so an object coming and going costs only its switching on and off: its
// components' onEnable and onDisable, through which its renderers join and leave the draw lists
// and its colliders their physics world, each in a time of its own, not of the scene's size.
// Awake runs the first time an object is taken.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class World;

class ObjectPool {
public:
    // Fills the pool with `count` inactive copies of `original` under `parent` (null: at the root).
    ObjectPool(World& world, const GameObject& original, std::size_t count, GameObject* parent = nullptr);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // An idle object, now active; null when every one is out (or was destroyed).
    GameObject* take();
    // The same, with prepare(object) run on it before it is activated, so its onEnable finds what
    // the taker sets (where a road vehicle starts, the path it drives).
    template <class Prepare>
    GameObject* take(Prepare&& prepare) {
        GameObject* object = nextIdle();
        if (object) {
            prepare(*object);
            activate(*object);
        }
        return object;
    }
    // Deactivates the object and keeps it for a later take; false (and nothing done) for one that
    // is not out of this pool.
    bool giveBack(GameObject& object);

    std::size_t size() const { return objects_.size(); }
    std::size_t idle() const { return idle_.size(); }
    const std::vector<Ref<GameObject>>& objects() const { return objects_; }

private:
    // The next idle object, marked out but still asleep; null when there is none.
    GameObject* nextIdle();
    static void activate(GameObject& object);

    std::vector<Ref<GameObject>> objects_;
    std::vector<std::size_t> idle_;  // places in objects_, the next taken last
    std::unordered_map<const GameObject*, std::size_t> placeOf_;
    std::vector<bool> out_;
};

}  // namespace engine
