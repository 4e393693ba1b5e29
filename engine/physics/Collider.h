#pragma once
// Base of the 3D collider components. A collider follows its object's transform; its size scales
// with the object's world scale. A trigger raises enter/stay/exit events instead of pushing back.
// Colliders on an object or below one with a Rigidbody belong to that body; which body is settled
// when the collider or the body is enabled (a collider moved under another body by setParent
// changes body when it is next enabled). The solid colliders of a dynamic body keep the place
// relative to it they had then, and meet other colliders by the layer of the body's object.
// A collider joins the physics world at the next step or query, so fields set right after
// adding it count.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ComponentDescription.h"
#include "engine/core/Math.h"
#include "engine/core/Transient.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0, 0, 0};  // in the object's local space

    // The nearest active Rigidbody on this object or above it, or null.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider.
    Bounds bounds() const;
    // The shape for an object of the given world scale.
    virtual ColliderShape shape(const Vec3& scale) const = 0;

    void onEnable() override;
    void onDisable() override;

    // Set by Physics while the collider takes part: a fresh number each time it is enabled.
    std::uint32_t physicsId() const { return physicsId_.get(); }

private:
    friend class Physics;
    Transient<std::uint32_t> physicsId_;
};

// The fields every collider type shares, for the types' registrations.
template <class T>
void describeCollider(TypeBuilder<T>& t) {
    t.field("isTrigger", &Collider::isTrigger);
    t.field("center", &Collider::center);
}

}  // namespace engine
