#pragma once
// A body moved by the physics step. A dynamic body falls, is pushed and writes its pose back to the
// transform after each step. A kinematic body is moved by the game (through its transform or
// movePosition/moveRotation) and pushes dynamic bodies without being pushed back.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transient.h"
#include "engine/physics/ForceMode.h"

namespace engine {

struct BodyState;

class Rigidbody final : public Component {
public:
    float mass = 1;
    float drag = 0;  // share of the velocity lost per second, roughly
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;  // may change at run time; takes effect at the next step
    bool freezeRotation = false;

    // Dynamic: the simulated velocity. Kinematic: how fast the game moved it over the last step.
    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    Vec3 angularVelocity() const;  // radians per second
    void setAngularVelocity(const Vec3& w);

    // Forces act on dynamic bodies only.
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // An impulse away from position, fading linearly to nothing at radius; upwards lifts the
    // apparent centre of the blast below the body by that much. No effect when out of reach.
    void addExplosionForce(float force, const Vec3& position, float radius, float upwards = 0);

    // Kinematic bodies: where to be at the end of the next step. Dynamic bodies are placed at once.
    void movePosition(const Vec3& position);
    void moveRotation(const Quat& rotation);
    void sleep();
    bool isSleeping() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class BulletScene;
    // A change of isKinematic takes effect before a push, so a body freed this frame moves.
    void refreshKind();

    Transient<BodyState*> state_;  // owned by Physics while the body takes part
};

}  // namespace engine
