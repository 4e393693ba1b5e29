#pragma once
// Turning an object to face the way it moves along a path.

#include "engine/core/Math.h"

namespace engine {

class Transform;

// Turns the transform to look along `direction`, keeping world up as up. A zero direction, or one
// straight up or down (which has no heading), leaves the rotation as it is.
void faceAlong(Transform& transform, const Vec3& direction);

}  // namespace engine
