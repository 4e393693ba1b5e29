#pragma once
// How Rigidbody::addForce reads its vector.

namespace engine {

enum class ForceMode {
    Force,           // newtons over the next step: mass matters
    Acceleration,    // metres per second squared over the next step: mass ignored
    Impulse,         // newton seconds at once: mass matters
    VelocityChange,  // metres per second at once: mass ignored
};

}  // namespace engine
