#pragma once
// Where an object stands in the scene's depth-first order: a parent before its children, children
// in their order, roots in the world's. What is later in this order is drawn later (on top), so the
// UI drawing and the UI picking both rank by it.

#include <cstdint>
#include <vector>

namespace engine {

class GameObject;

// The object's place as the indices from its root down to it (the root's among the world's
// roots first). Comparing two such paths lexicographically compares the objects' places.
using HierarchyPath = std::vector<std::uint32_t>;
void hierarchyPathOf(const GameObject& object, HierarchyPath& path);

// True when a comes before b (an ancestor comes before what is under it).
bool hierarchyPrecedes(const GameObject& a, const GameObject& b);

}  // namespace engine
