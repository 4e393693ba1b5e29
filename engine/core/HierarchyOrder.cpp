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

namespace {

std::size_t depthOf(const GameObject& o) {
    std::size_t depth = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++depth;
    return depth;
}

// Its place among its siblings, or among the world's roots.
std::uint32_t placeAmongSiblings(const GameObject& o) {
    return o.parent() ? static_cast<std::uint32_t>(o.siblingIndex()) : rootIndex(o);
}

}  // namespace

// Without building the paths (asked every frame when two main cameras tie): both are lifted to
// where their lines of ancestors meet, and the places just below that decide.
bool hierarchyPrecedes(const GameObject& a, const GameObject& b) {
    const GameObject* x = &a;
    const GameObject* y = &b;
    std::size_t dx = depthOf(a), dy = depthOf(b);
    for (; dx > dy; --dx) x = x->parent();
    for (; dy > dx; --dy) y = y->parent();
    if (x == y) return depthOf(a) < depthOf(b);  // one is under the other
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return placeAmongSiblings(*x) < placeAmongSiblings(*y);
}

}  // namespace engine
