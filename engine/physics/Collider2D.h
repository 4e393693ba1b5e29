#pragma once
// Base of the 2D collider components. The 2D world uses the x and y of the transform; the shape
// turns with the rotation about z and scales with the world scale. Colliders on an object or below
// one with a Rigidbody2D belong to that body.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ComponentDescription.h"
#include "engine/core/Math.h"
#include "engine/core/Transient.h"
#include "engine/physics/ColliderShape2D.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{0, 0};  // in the object's local space

    // The nearest active Rigidbody2D on this object or above it, or null.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the world point lies inside the collider (edges included).
    bool overlapPoint(const Vec2& point) const;
    // The shape for an object of the given world scale.
    virtual ColliderShape2D shape(const Vec2& scale) const = 0;

    void onEnable() override;
    void onDisable() override;

    std::uint32_t physicsId() const { return physicsId_.get(); }
    // When it last joined the 2D world (larger is later).
    std::uint64_t enableOrder() const { return enableOrder_.get(); }

private:
    friend class Physics2D;
    Transient<std::uint32_t> physicsId_;
    Transient<std::uint64_t> enableOrder_;
};

template <class T>
void describeCollider2D(TypeBuilder<T>& t) {
    t.field("isTrigger", &Collider2D::isTrigger);
    t.field("offset", &Collider2D::offset);
}

}  // namespace engine
