#pragma once
// A path drawn in the scene: an object whose waypoints are listed in `waypoints`, or, when that list
// is empty, are the object's own children in order. Followers read the world positions when they
// start, so a path can be moved as a whole between runs.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

class WaypointPath final : public Component {
public:
    std::vector<Ref<GameObject>> waypoints;

    // World positions of the waypoints in order; destroyed listed waypoints are left out.
    std::vector<Vec3> points() const;
};

// World positions of an object's children in order: the waypoints of a path object.
std::vector<Vec3> childPositions(const GameObject& pathObject);

}  // namespace engine
