/*
 * Describes a 2D body's fields with their limits and passes its motion calls on to Box2DScene. The
 * body joins Physics2D when enabled and leaves it when disabled. Each motion call checks state_
 * first: without one, velocities read as zero and setters, forces and torques are dropped, not
 * kept for later.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/physics/Box2DScene.h"
#include "engine/physics/Physics2D.h"

namespace engine {

TRACKSIDE_COMPONENT(Rigidbody2D) {
    t.field("bodyType", &Rigidbody2D::bodyType);
    t.field("mass", &Rigidbody2D::mass);
    t.field("gravityScale", &Rigidbody2D::gravityScale);
    t.field("linearDrag", &Rigidbody2D::linearDrag);
    t.field("angularDrag", &Rigidbody2D::angularDrag);
    t.field("freezeRotation", &Rigidbody2D::freezeRotation);
    t.rule([](const Rigidbody2D& b, RuleReport& r) {
        // The negated test makes NaN fail as well as zero and negative masses.
        if (!(b.mass > 0)) r.fail("mass", "must be above 0");
        if (b.linearDrag < 0) r.fail("linearDrag", "must not be negative");
        if (b.angularDrag < 0) r.fail("angularDrag", "must not be negative");
    });
}

void Rigidbody2D::onEnable() {
    Physics2D::install(world()).add(*this);
}

void Rigidbody2D::onDisable() {
    // Uses the service only if it is there, so disabling does not install physics in a world that
    // has none.
    if (Physics2D* physics = world().service<Physics2D>()) physics->remove(*this);
}

Vec2 Rigidbody2D::velocity() const {
    return state_.get() ? Box2DScene::velocity(*state_.get()) : Vec2(0);
}

void Rigidbody2D::setVelocity(const Vec2& v) {
    if (state_.get()) Box2DScene::setVelocity(*state_.get(), v);
}

float Rigidbody2D::angularVelocity() const {
    return state_.get() ? Box2DScene::angularVelocity(*state_.get()) : 0;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (state_.get()) Box2DScene::setAngularVelocity(*state_.get(), degreesPerSecond);
}

void Rigidbody2D::addForce(const Vec2& force, ForceMode2D mode) {
    if (state_.get()) Box2DScene::addForce(*state_.get(), force, mode);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (state_.get()) Box2DScene::addTorque(*state_.get(), torque, mode);
}

}  // namespace engine
