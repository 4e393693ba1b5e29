#pragma once
// A 2D body. Dynamic bodies are simulated and write x, y and the z rotation back to the transform
// after each step; kinematic and static bodies follow their transform. `bodyType` may change at
// run time and takes effect at the next step.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transient.h"
#include "engine/physics/ForceMode2D.h"
#include "engine/physics/RigidbodyType2D.h"

namespace engine {

struct Body2DState;

class Rigidbody2D final : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;

    Vec2 velocity() const;
    void setVelocity(const Vec2& v);
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degreesPerSecond);
    // Forces and torques act on dynamic bodies only. Torque is in degree units, as the velocity.
    void addForce(const Vec2& force, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    void onEnable() override;
    void onDisable() override;

private:
    friend class Box2DScene;
    Transient<Body2DState*> state_;  // owned by Physics2D while the body takes part
};

}  // namespace engine
