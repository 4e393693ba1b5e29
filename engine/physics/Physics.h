#pragma once
// The 3D physics world (Bullet behind it) and its queries. Installed once per World; colliders and
// bodies install it when they are first enabled.
//
// Each fixed step (after the fixedUpdate hooks): objects the game moved through their transforms
// are brought into the physics world, the world is stepped, dynamic bodies write their poses back,
// then the step's events go out, in this order: trigger exits, trigger enters, collision enters,
// trigger stays. A stay is sent in every later step the pair still overlaps (not in the step of
// the enter). Each event reaches the hooks of the components on the collider's object and, when
// the collider sits below its Rigidbody's object, on that object too; both sides hear it.
//
// Solid colliders meet when at least one side is a dynamic body, or both belong to bodies (two
// kinematic trains crash); a collider without a body never meets another solid one without.
//
// A collider that is disabled, deactivated or destroyed leaves its contacts without an exit event;
// enabled again inside a volume it enters afresh.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/Layers.h"
#include "engine/physics/QuerySync.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class World;
class BulletScene;
struct Collision;
template <class C, class Hit>
class ContactEvents;

class Physics final : public System {
public:
    static Physics& install(World& world);
    explicit Physics(World& world);
    ~Physics() override;

    Vec3 gravity{0, -9.81f, 0};

    // The nearest collider along the ray; direction need not be unit length.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      std::uint32_t layerMask = AllLayers,
                                      QueryTriggers queryTriggers = QueryTriggers::Collide);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       std::uint32_t layerMask = AllLayers,
                                       QueryTriggers queryTriggers = QueryTriggers::Collide);
    // Every collider touching the sphere, in the order they joined the physics world.
    std::vector<Collider*> overlapSphere(const Vec3& centre, float radius,
                                         std::uint32_t layerMask = AllLayers,
                                         QueryTriggers queryTriggers = QueryTriggers::Collide);

    // Queries bring moved transforms into the physics world at their first call in each frame and
    // after each physics step, not at every call (that would cost a pass over every collider).
    // After moving objects, call this to query them at their new places within the same frame.
    void syncTransforms();

    // Colliders on layers a and b neither touch nor raise events with each other.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool getIgnoreLayerCollision(int a, int b) const;

    void fixedStep() override;

    // ---- For Collider and Rigidbody ----
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    // isKinematic changed since the last step: apply it now (forces in the same frame need it).
    void refresh(Rigidbody& body);

private:
    void syncForQuery();

    World& world_;
    std::unique_ptr<BulletScene> scene_;
    std::unique_ptr<ContactEvents<Collider, Collision>> events_;
    std::uint32_t nextId_ = 1;
    QuerySync querySync_;
};

}  // namespace engine
