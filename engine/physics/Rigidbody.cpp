#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Physics.h"

namespace engine {

TRACKSIDE_COMPONENT(Rigidbody) {
    t.field("mass", &Rigidbody::mass);
    t.field("drag", &Rigidbody::drag);
    t.field("angularDrag", &Rigidbody::angularDrag);
    t.field("useGravity", &Rigidbody::useGravity);
    t.field("isKinematic", &Rigidbody::isKinematic);
    t.field("freezeRotation", &Rigidbody::freezeRotation);
    t.rule([](const Rigidbody& b, RuleReport& r) {
        if (!(b.mass > 0)) r.fail("mass", "must be above 0");
        if (b.drag < 0) r.fail("drag", "must not be negative");
        if (b.angularDrag < 0) r.fail("angularDrag", "must not be negative");
    });
}

namespace {
btVector3 bt(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
}  // namespace

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      freezeRotation(other.freezeRotation) {}

void Rigidbody::onEnable() { Physics::install(world()).add(*this); }

void Rigidbody::onDisable() {
    if (Physics* physics = world().service<Physics>()) physics->remove(*this);
}

Vec3 Rigidbody::velocity() const {
    if (!state_) return Vec3(0);
    return state_->rigid ? vec(state_->rigid->getLinearVelocity()) : state_->measuredVelocity;
}

void Rigidbody::setVelocity(const Vec3& v) {
    refreshKind();
    if (!state_ || !state_->rigid) return;
    state_->rigid->setLinearVelocity(bt(v));
    state_->rigid->forceActivationState(DISABLE_DEACTIVATION);
}

Vec3 Rigidbody::angularVelocity() const {
    return state_ && state_->rigid ? vec(state_->rigid->getAngularVelocity()) : Vec3(0);
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    refreshKind();
    if (!state_ || !state_->rigid) return;
    state_->rigid->setAngularVelocity(bt(w));
    state_->rigid->forceActivationState(DISABLE_DEACTIVATION);
}

void Rigidbody::refreshKind() {
    if (state_ && (!state_->built || state_->dynamic == isKinematic)) world().service<Physics>()->refresh(*this);
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    refreshKind();
    if (!state_ || !state_->rigid) return;
    btRigidBody& rigid = *state_->rigid;
    // The field, not Bullet's copy: a mass set this frame reaches Bullet at the next step.
    const float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force: rigid.applyCentralForce(bt(force)); break;
        case ForceMode::Acceleration: rigid.applyCentralForce(bt(force * m)); break;
        case ForceMode::Impulse: rigid.setLinearVelocity(rigid.getLinearVelocity() + bt(force / m)); break;
        case ForceMode::VelocityChange: rigid.setLinearVelocity(rigid.getLinearVelocity() + bt(force)); break;
    }
    rigid.forceActivationState(DISABLE_DEACTIVATION);
}

void Rigidbody::addExplosionForce(float force, const Vec3& position, float radius, float upwards) {
    refreshKind();
    if (!state_ || !state_->rigid || !(radius > 0)) return;
    const Vec3 at = vec(state_->rigid->getCenterOfMassPosition());
    const float distance = glm::length(at - position);
    if (distance > radius) return;
    Vec3 away = at - (position - Vec3(0, upwards, 0));
    away = glm::length(away) > 0 ? glm::normalize(away) : Vec3(0, 1, 0);
    addForce(away * (force * (1 - distance / radius)), ForceMode::Impulse);
}

void Rigidbody::movePosition(const Vec3& position) {
    refreshKind();
    if (state_ && !state_->rigid)
        state_->targetPosition = position;
    else
        transform().setPosition(position);
}

void Rigidbody::moveRotation(const Quat& rotation) {
    refreshKind();
    if (state_ && !state_->rigid)
        state_->targetRotation = rotation;
    else
        transform().setRotation(rotation);
}

void Rigidbody::sleep() {
    refreshKind();
    if (!state_ || !state_->rigid) return;
    state_->rigid->setLinearVelocity(btVector3(0, 0, 0));
    state_->rigid->setAngularVelocity(btVector3(0, 0, 0));
    state_->rigid->forceActivationState(ISLAND_SLEEPING);
}

bool Rigidbody::isSleeping() const {
    return state_ && state_->rigid && state_->rigid->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
