#pragma once
// What onCollisionEnter hands over: the other side of the contact, seen from the receiver.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object
    Rigidbody* rigidbody = nullptr;    // its body, or null for a collider with none
    // The receiver's velocity minus the other's at the moment of contact.
    Vec3 relativeVelocity{0, 0, 0};
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
