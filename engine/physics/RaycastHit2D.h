#pragma once
// Where a 2D ray met a collider.

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{0, 0};
    Vec2 normal{0, 1};
    float distance = 0;

    GameObject& gameObject() const;
    Rigidbody2D* rigidbody() const;
};

}  // namespace engine
