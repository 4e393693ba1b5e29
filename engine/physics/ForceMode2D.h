#pragma once
// How Rigidbody2D::addForce and addTorque read their value.

namespace engine {

enum class ForceMode2D {
    Force,    // spread over the next step
    Impulse,  // at once
};

}  // namespace engine
