#pragma once
// Switching lists of scene objects that may be unset: all of them, or one at a time (a single
// object: engine::setActive in GameObject.h).

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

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
