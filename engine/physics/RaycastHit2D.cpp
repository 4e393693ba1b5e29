/*
 * Finds the object and body behind a 2D hit through its collider, which must be set.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/physics/Collider2D.h"

namespace engine {

GameObject& RaycastHit2D::gameObject() const {
    return collider->gameObject();
}
Rigidbody2D* RaycastHit2D::rigidbody() const {
    return collider->attachedRigidbody();
}

}  // namespace engine
