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
        if (!(b.mass > 0)) r.fail("mass", "must be above 0");
        if (b.linearDrag < 0) r.fail("linearDrag", "must not be negative");
        if (b.angularDrag < 0) r.fail("angularDrag", "must not be negative");
    });
}

namespace {
// Angles are degrees here and radians in Box2D.
constexpr float toRadians = glm::pi<float>() / 180;
}  // namespace

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType(other.bodyType),
      mass(other.mass),
      gravityScale(other.gravityScale),
      linearDrag(other.linearDrag),
      angularDrag(other.angularDrag),
      freezeRotation(other.freezeRotation) {}

void Rigidbody2D::onEnable() { Physics2D::install(world()).add(*this); }

void Rigidbody2D::onDisable() {
    if (Physics2D* physics = world().service<Physics2D>()) physics->remove(*this);
}

Vec2 Rigidbody2D::velocity() const {
    if (!state_) return Vec2(0);
    const b2Vec2 v = state_->b2->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(const Vec2& v) {
    if (state_) state_->b2->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const { return state_ ? state_->b2->GetAngularVelocity() / toRadians : 0; }

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (state_) state_->b2->SetAngularVelocity(degreesPerSecond * toRadians);
}

namespace {
// The Box2D body, when it is dynamic: a body made dynamic this frame can be pushed at once.
b2Body* pushable(Body2DState* state) {
    if (!state) return nullptr;
    Box2DScene::refresh(*state);
    return state->type == RigidbodyType2D::Dynamic ? state->b2 : nullptr;
}
}  // namespace

void Rigidbody2D::addForce(const Vec2& force, ForceMode2D mode) {
    b2Body* b = pushable(state_);
    if (!b) return;
    if (mode == ForceMode2D::Force)
        b->ApplyForceToCenter({force.x, force.y}, true);
    else
        b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    b2Body* b = pushable(state_);
    if (!b) return;
    if (mode == ForceMode2D::Force)
        b->ApplyTorque(torque * toRadians, true);
    else
        b->ApplyAngularImpulse(torque * toRadians, true);
}

}  // namespace engine
