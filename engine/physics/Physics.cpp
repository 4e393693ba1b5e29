/*
 * Drives 3D collision for a World: takes colliders and bodies in, steps the scene and turns the
 * touches it reports into component events. A collider's id links the two halves: the scene
 * reports colliders, the event sets are given their ids, and 0 means not joined. Queries go to the
 * same scene, after syncForQuery has brought it up to date.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
ContactEvents<Collider, Collision>::Hooks hooks3D() {
    return {&Component::onTriggerEnter,
            &Component::onTriggerStay,
            &Component::onTriggerExit,
            &Component::onCollisionEnter,
            HookTriggerEnter,
            HookTriggerStay,
            HookTriggerExit,
            HookCollisionEnter,
            "onTriggerEnter",
            "onTriggerStay",
            "onTriggerExit",
            "onCollisionEnter"};
}
}  // namespace

Physics& Physics::install(World& world) {
    if (Physics* existing = world.service<Physics>()) return *existing;
    Physics& physics = world.own(std::make_unique<Physics>(world));
    world.addSystem(physics, SystemOrder::Physics);
    // What is already running joins now; bodies first, so their colliders attach to them.
    for (Rigidbody* body : world.findObjectsOfType<Rigidbody>())
        if (body->isActiveAndEnabled()) physics.add(*body);
    for (Collider* collider : world.findObjectsOfType<Collider>())
        if (collider->isActiveAndEnabled()) physics.add(*collider);
    return physics;
}

Physics::Physics(World& world)
    : world_(world),
      scene_(std::make_unique<BulletScene>()),
      events_(std::make_unique<ContactEvents<Collider, Collision>>(world, hooks3D())) {}

Physics::~Physics() = default;

void Physics::add(Collider& collider) {
    if (collider.physicsId_.get()) return;
    // Ids count up from 1, leaving 0 for a collider that has not joined. One that leaves and comes
    // back gets a new number, not its old one.
    collider.physicsId_ = nextId_++;
    scene_->add(collider);
    events_->join(collider);
}

void Physics::remove(Collider& collider) {
    if (!collider.physicsId_.get()) return;
    // Undoes add in reverse and clears the id last, so both calls still see the collider under its
    // number.
    events_->leave(collider);
    scene_->remove(collider);
    collider.physicsId_ = 0;
}

void Physics::add(Rigidbody& body) {
    scene_->add(body);
}
void Physics::remove(Rigidbody& body) {
    scene_->remove(body);
}
void Physics::refresh(Rigidbody& body) {
    scene_->refreshKind(body);
}

void Physics::syncTransforms() {
    // No simulated time passes here, so the time step is zero; fixedStep passes the real one.
    scene_->sync(0);
    querySync_.synced(world_.time().frameCount);
}

void Physics::syncForQuery() {
    // Of three raycasts in one frame with no step between, the first pays for a full sync; the
    // other two flush only if the scene has something pending.
    if (querySync_.due(world_.time().frameCount))
        syncTransforms();
    else if (scene_->pending())
        scene_->flush();
}

void Physics::fixedStep() {
    // Noted before the early return, so a step counts for the queries even when the scene is
    // empty.
    querySync_.stepped();
    if (scene_->empty()) return;
    const float dt = world_.time().fixedDeltaTime;
    scene_->sync(dt);
    scene_->step(dt, gravity);
    // Both sets are opened before the first touch is added, and each touch then goes to exactly
    // one of them by its trigger flag.
    events_->triggers.begin();
    events_->collisions.begin();
    scene_->forEachTouch([&](Collider& a, Collider& b, bool trigger, const void* manifold) {
        (trigger ? events_->triggers : events_->collisions)
            .add(a.physicsId_.get(), b.physicsId_.get(), manifold);
    });
    events_->send([&](Collider& self, Collider& other, const void* manifold) {
        return scene_->describe(self, other, manifold);
    });
}

std::optional<RaycastHit> Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           std::uint32_t layerMask, QueryTriggers queryTriggers) {
    syncForQuery();
    return scene_->raycastNearest(origin, direction, maxDistance, layerMask, queryTriggers);
}

std::vector<RaycastHit> Physics::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggers queryTriggers) {
    syncForQuery();
    return scene_->raycast(origin, direction, maxDistance, layerMask, queryTriggers);
}

std::vector<Collider*> Physics::overlapSphere(const Vec3& centre, float radius, std::uint32_t layerMask,
                                              QueryTriggers queryTriggers) {
    syncForQuery();
    return scene_->overlapSphere(centre, radius, layerMask, queryTriggers);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    scene_->ignoreLayers(a, b, ignore);
}
bool Physics::getIgnoreLayerCollision(int a, int b) const {
    return scene_->ignored(a, b);
}

}  // namespace engine
