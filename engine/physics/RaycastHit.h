#pragma once
// Where a ray met a collider.

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};  // surface normal at the point, facing the ray's origin
    float distance = 0;    // from the ray's origin

    GameObject& gameObject() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
