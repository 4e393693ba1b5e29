/*
 * Describes a 3D body's fields with their limits and passes its motion calls on to BulletScene.
 * Enabling the component hands it to Physics and disabling takes it out again. Without a state_,
 * reads give zero or false and pushes do nothing. The calls that change motion run refreshKind
 * first, so they act on the current isKinematic; the const reads do not.
 */
#include "engine/physics/Rigidbody.h"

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
        // Written as a negated test so that NaN fails too.
        if (!(b.mass > 0)) r.fail("mass", "must be above 0");
        if (b.drag < 0) r.fail("drag", "must not be negative");
        if (b.angularDrag < 0) r.fail("angularDrag", "must not be negative");
    });
}

void Rigidbody::onEnable() {
    Physics::install(world()).add(*this);
}

void Rigidbody::onDisable() {
    // Looks the service up instead of installing it, so disabling a body never creates a physics
    // world.
    if (Physics* physics = world().service<Physics>()) physics->remove(*this);
}

Vec3 Rigidbody::velocity() const {
    return state_.get() ? BulletScene::velocity(*state_.get()) : Vec3(0);
}

void Rigidbody::setVelocity(const Vec3& v) {
    refreshKind();
    if (state_.get()) BulletScene::setVelocity(*state_.get(), v);
}

Vec3 Rigidbody::angularVelocity() const {
    return state_.get() ? BulletScene::angularVelocity(*state_.get()) : Vec3(0);
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    refreshKind();
    if (state_.get()) BulletScene::setAngularVelocity(*state_.get(), w);
}

void Rigidbody::refreshKind() {
    if (state_.get() && BulletScene::kindOutdated(*state_.get())) require<Physics>().refresh(*this);
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    refreshKind();
    // The field, not Bullet's copy: a mass set this frame reaches Bullet at the next step.
    if (state_.get()) BulletScene::addForce(*state_.get(), force, mode, mass);
}

void Rigidbody::addExplosionForce(float force, const Vec3& position, float radius, float upwards) {
    refreshKind();
    // The radius test also keeps the division by radius below from dividing by zero.
    if (!state_.get() || !BulletScene::simulated(*state_.get()) || !(radius > 0)) return;
    const Vec3 at = BulletScene::centreOfMass(*state_.get());
    // Reach and fading use the real blast position; upwards changes only the direction of the
    // push.
    const float distance = glm::length(at - position);
    if (distance > radius) return;
    Vec3 away = at - (position - Vec3(0, upwards, 0));
    // A body exactly at the lowered centre has no direction to normalize, so it is pushed straight
    // up.
    away = glm::length(away) > 0 ? glm::normalize(away) : Vec3(0, 1, 0);
    // With force 10 and radius 4, a body 1 away gets an impulse of 10 * (1 - 1/4) = 7.5.
    addForce(away * (force * (1 - distance / radius)), ForceMode::Impulse);
}

void Rigidbody::movePosition(const Vec3& position) {
    refreshKind();
    // A target is stored only for a body that has a state and is not simulated; otherwise the
    // transform itself is set.
    if (state_.get() && !BulletScene::simulated(*state_.get()))
        state_->targetPosition = position;
    else
        transform().setPosition(position);
}

void Rigidbody::moveRotation(const Quat& rotation) {
    refreshKind();
    if (state_.get() && !BulletScene::simulated(*state_.get()))
        state_->targetRotation = rotation;
    else
        transform().setRotation(rotation);
}

void Rigidbody::sleep() {
    refreshKind();
    if (state_.get()) BulletScene::sleep(*state_.get());
}

bool Rigidbody::isSleeping() const {
    return state_.get() && BulletScene::isSleeping(*state_.get());
}

}  // namespace engine
