/*
 * Drives 2D collision for a World and answers point and ray queries about it. Each fixed step
 * brings the scene up to the transforms, steps it, and feeds the touching pairs by id into the
 * event sets, which then call the components. Point queries take the scene's list of colliders at
 * the point and rank it with reportedBefore, so the single and the list versions agree on which
 * comes first.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Box2DScene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
ContactEvents<Collider2D, Collision2D>::Hooks hooks2D() {
    return {&Component::onTriggerEnter2D,
            &Component::onTriggerStay2D,
            &Component::onTriggerExit2D,
            &Component::onCollisionEnter2D,
            HookTriggerEnter2D,
            HookTriggerStay2D,
            HookTriggerExit2D,
            HookCollisionEnter2D,
            "onTriggerEnter2D",
            "onTriggerStay2D",
            "onTriggerExit2D",
            "onCollisionEnter2D"};
}
}  // namespace

Physics2D& Physics2D::install(World& world) {
    if (Physics2D* existing = world.service<Physics2D>()) return *existing;
    Physics2D& physics = world.own(std::make_unique<Physics2D>(world));
    world.addSystem(physics, SystemOrder::Physics2D);
    for (Rigidbody2D* body : world.findObjectsOfType<Rigidbody2D>())
        if (body->isActiveAndEnabled()) physics.add(*body);
    for (Collider2D* collider : world.findObjectsOfType<Collider2D>())
        if (collider->isActiveAndEnabled()) physics.add(*collider);
    return physics;
}

Physics2D::Physics2D(World& world)
    : world_(world),
      scene_(std::make_unique<Box2DScene>()),
      events_(std::make_unique<ContactEvents<Collider2D, Collision2D>>(world, hooks2D())) {}

Physics2D::~Physics2D() = default;

void Physics2D::add(Collider2D& collider) {
    if (collider.physicsId_.get()) return;
    collider.physicsId_ = nextId_++;
    // Taken on every join and left alone by remove, so switching a collider off and on moves it
    // ahead at equal depth: A gets 1, B gets 2, A enabled again gets 3 and now beats B.
    collider.enableOrder_ = ++enableCount_;
    scene_->add(collider);
    events_->join(collider);
}

void Physics2D::remove(Collider2D& collider) {
    if (!collider.physicsId_.get()) return;
    events_->leave(collider);
    scene_->remove(collider);
    collider.physicsId_ = 0;
}

void Physics2D::add(Rigidbody2D& body) {
    scene_->add(body);
}
void Physics2D::remove(Rigidbody2D& body) {
    scene_->remove(body);
}

void Physics2D::syncTransforms() {
    scene_->sync();
    querySync_.synced(world_.time().frameCount);
}

void Physics2D::syncForQuery() {
    if (querySync_.due(world_.time().frameCount)) syncTransforms();
}

void Physics2D::fixedStep() {
    querySync_.stepped();
    if (scene_->empty()) return;
    scene_->sync();
    scene_->step(world_.time().fixedDeltaTime, gravity);
    events_->triggers.begin();
    events_->collisions.begin();
    scene_->forEachTouch([&](Collider2D& a, Collider2D& b, bool trigger) {
        (trigger ? events_->triggers : events_->collisions).add(a.physicsId_.get(), b.physicsId_.get());
    });
    // Pairs are added without a manifold, so the third argument is ignored and describe works from
    // the two colliders alone.
    events_->send(
        [&](Collider2D& self, Collider2D& other, const void*) { return scene_->describe(self, other); });
}

namespace {

// Which of two colliders at one point comes first: one with a body (a tile) before one without
// (the cell under it), then the nearer the camera, then the one enabled last.
bool reportedBefore(const Collider2D* a, const Collider2D* b) {
    // A body outranks depth: a collider with a body at z 5 still comes before one without at z 0.
    const bool bodyA = a->attachedRigidbody() != nullptr, bodyB = b->attachedRigidbody() != nullptr;
    if (bodyA != bodyB) return bodyA;
    const float za = a->transform().position().z, zb = b->transform().position().z;
    // Compared exactly: with a tolerance, a could tie b and b tie c while a still came before c,
    // which breaks the ordering std::sort needs.
    if (za != zb) return za < zb;
    return a->enableOrder() > b->enableOrder();
}

}  // namespace

std::vector<Collider2D*> Physics2D::overlapPointAll(const Vec2& point, std::uint32_t layerMask) {
    syncForQuery();
    // A copy, unlike in overlapPoint, since the sorted list is handed to the caller.
    std::vector<Collider2D*> found = scene_->collidersAt(point, layerMask);
    std::sort(found.begin(), found.end(), reportedBefore);
    return found;
}

Collider2D* Physics2D::overlapPoint(const Vec2& point, std::uint32_t layerMask) {
    return overlapPoint(point, layerMask, nullptr);
}

Collider2D* Physics2D::overlapPoint(const Vec2& point, std::uint32_t layerMask,
                                    bool (*accepts)(const Collider2D&)) {
    syncForQuery();
    std::vector<Collider2D*>& found = scene_->collidersAt(point, layerMask);
    // Filters the scene's own list in place, before the choice, so when the front collider is
    // rejected the next one wins. accepts must not start another point query, which could refill
    // the list under it.
    if (accepts) std::erase_if(found, [accepts](const Collider2D* c) { return !accepts(*c); });
    // One pass finds the front collider without sorting; an empty list gives end, hence null.
    const auto first = std::min_element(found.begin(), found.end(), reportedBefore);
    return first == found.end() ? nullptr : *first;
}

std::optional<RaycastHit2D> Physics2D::raycast(const Vec2& origin, const Vec2& direction, float distance,
                                               std::uint32_t layerMask) {
    syncForQuery();
    return scene_->raycast(origin, direction, distance, layerMask);
}

}  // namespace engine
