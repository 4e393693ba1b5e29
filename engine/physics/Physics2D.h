#pragma once
// The 2D physics world (Box2D behind it) and its queries. Installed once per World; 2D colliders
// and bodies install it when they are first enabled.
//
// Steps and events work as in Physics: synced from transforms, stepped, dynamic poses written
// back; then trigger exits, trigger enters, collision enters, trigger stays. Trigger overlaps are
// worked out here for every pair, whatever the body types, since Box2D leaves out pairs of
// non-dynamic bodies.
//
// Layers filter the queries; the 2D world has no collision matrix.
//
// Point queries: where several colliders contain the point, the first is the one that belongs to
// a Rigidbody2D (a tile over the board cell under it), then the one nearest the camera (lowest z),
// then the one enabled last.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/Layers.h"
#include "engine/physics/QuerySync.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class World;
class Box2DScene;
struct Collision2D;
template <class C, class Hit>
class ContactEvents;

class Physics2D final : public System {
public:
    static Physics2D& install(World& world);
    explicit Physics2D(World& world);
    ~Physics2D() override;

    Vec2 gravity{0, -9.81f};

    // The collider at the point that wins by the rule above, or null. Allocates nothing once warm,
    // so the pointer may ask every frame.
    Collider2D* overlapPoint(const Vec2& point, std::uint32_t layerMask = AllLayers);
    // The same among the colliders `accepts` lets through.
    Collider2D* overlapPoint(const Vec2& point, std::uint32_t layerMask, bool (*accepts)(const Collider2D&));
    // Every collider at the point, in that order.
    std::vector<Collider2D*> overlapPointAll(const Vec2& point, std::uint32_t layerMask = AllLayers);
    // The nearest collider along the ray; triggers included.
    std::optional<RaycastHit2D> raycast(const Vec2& origin, const Vec2& direction,
                                        float distance = std::numeric_limits<float>::infinity(),
                                        std::uint32_t layerMask = AllLayers);

    // As Physics::syncTransforms: queries see moved transforms at once after this.
    void syncTransforms();

    void fixedStep() override;

    // ---- For Collider2D and Rigidbody2D ----
    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);

private:
    void syncForQuery();

    World& world_;
    std::unique_ptr<Box2DScene> scene_;
    std::unique_ptr<ContactEvents<Collider2D, Collision2D>> events_;
    std::uint32_t nextId_ = 1;
    std::uint64_t enableCount_ = 0;
    QuerySync querySync_;
};

}  // namespace engine
