#include "engine/core/HierarchyOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

std::uint32_t rootIndex(const GameObject& root) {
    const World* world = root.world();
    if (!world) return 0;
    const auto& roots = world->roots();
    const auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &root; });
    return static_cast<std::uint32_t>(it - roots.begin());
}

}  // namespace

void hierarchyPathOf(const GameObject& object, HierarchyPath& path) {
    path.clear();
    const GameObject* o = &object;
    for (; o->parent(); o = o->parent()) path.push_back(static_cast<std::uint32_t>(o->siblingIndex()));
    path.push_back(rootIndex(*o));
    std::reverse(path.begin(), path.end());
}

bool hierarchyPrecedes(const GameObject& a, const GameObject& b) {
    HierarchyPath pathA, pathB;
    hierarchyPathOf(a, pathA);
    hierarchyPathOf(b, pathB);
    return pathA < pathB;
}

}  // namespace engine
