#pragma once
// Switching scene objects that may be unset: one, all of a list, or one of a list at a time.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

inline void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

// An index outside the list shows nothing (the caller has clamped what it could).
inline void showOnly(const std::vector<engine::Ref<engine::GameObject>>& objects, int index) {
    for (const auto& o : objects)
        if (o) o->setActive(false);
    if (index >= 0 && index < int(objects.size()) && objects[std::size_t(index)])
        objects[std::size_t(index)]->setActive(true);
}

inline void setActiveAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->setActive(active);
}

}  // namespace game
