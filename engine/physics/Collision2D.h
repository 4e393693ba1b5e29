#pragma once
// What onCollisionEnter2D hands over: the other side of the contact, seen from the receiver.

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
    Collider2D* collider = nullptr;    // the other collider
    GameObject* gameObject = nullptr;  // its object
    Rigidbody2D* rigidbody = nullptr;  // its body, or null
    Vec2 relativeVelocity{0, 0};       // the receiver's velocity minus the other's
};

}  // namespace engine
