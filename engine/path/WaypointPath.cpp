/*
 * Turns a path object into a list of world positions, taken from its listed waypoints or, when
 * none are listed, from its children.
 */
#include "engine/path/WaypointPath.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace engine {

std::vector<Vec3> WaypointPath::points() const {
    if (waypoints.empty()) return childPositions(gameObject());
    std::vector<Vec3> out;
    out.reserve(waypoints.size());
    // If every entry fails the test below, the result is empty; the children are not used instead.
    for (const auto& waypoint : waypoints)
        if (waypoint) out.push_back(waypoint->transform.position());
    return out;
}

std::vector<Vec3> childPositions(const GameObject& pathObject) {
    std::vector<Vec3> out;
    out.reserve(pathObject.childCount());
    for (const auto& child : pathObject.children()) out.push_back(child->transform.position());
    return out;
}

TRACKSIDE_COMPONENT(WaypointPath) {
    t.field("Waypoints", &WaypointPath::waypoints);
}

}  // namespace engine
