/*
 * Turns a transform towards a direction of travel when that direction gives a usable heading.
 */
#include "engine/path/Facing.h"

#include "engine/core/Transform.h"

namespace engine {

void faceAlong(Transform& transform, const Vec3& direction) {
    const float length = glm::length(direction);
    if (length < 1e-6f) return;
    const Vec3 up(0, 1, 0);
    // The cross product's length is the sine of the angle to vertical.
    if (glm::length(glm::cross(direction / length, up)) < 1e-4f) return;
    transform.lookAt(transform.position() + direction, up);
}

}  // namespace engine
