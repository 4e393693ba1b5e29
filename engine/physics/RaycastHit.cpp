/*
 * Finds the object and body behind a hit through its collider, which must be set.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace engine {

GameObject& RaycastHit::gameObject() const {
    return collider->gameObject();
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider->attachedRigidbody();
}

}  // namespace engine
