#pragma once
// The Box2D side of Physics2D. A collider of a Rigidbody2D is a fixture of that body; a collider
// without one gets an unmoving body of its own, placed from its transform. Box2D simulates and
// reports solid contacts (it never pairs two non-dynamic bodies); trigger overlaps are tested
// here, pair by pair, for every body type.

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ForceMode2D.h"
#include "engine/physics/Pose2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/RigidbodyType2D.h"

class b2World;
class b2Body;
class b2Fixture;
struct b2AABB;

namespace engine {

class Collider2D;
class Rigidbody2D;
struct Body2DState;

// Where a fixture sits on its body, and what it is.
struct FixtureForm {
    ColliderShape2D shape;
    Vec2 centre{0, 0};  // in the body's frame
    float angle = 0;    // relative to the body
    bool trigger = false;

    bool near(const FixtureForm& other) const;
};

struct Collider2DProxy {
    Collider2D* collider = nullptr;
    FixtureForm form;
    b2Fixture* fixture = nullptr;
    b2Body* ownBody = nullptr;  // for a collider with no Rigidbody2D
    Body2DState* body = nullptr;
    Vec2 placedPosition{0, 0};  // own body: the pose it was last placed at
    float placedAngle = 0;
    CachedPose2D pose;  // of the collider's transform

    // Trigger overlaps as last worked out. A step in which neither fixture of a pair moved gives
    // the pair's last answer again instead of testing the shapes: the fixtures a trigger touched
    // (its run of the scene's list of the last pass), and where this fixture's body stood then
    // (p.x, p.y, q.s, q.c; `placed` false for a fixture not tested yet, so a new one is tested).
    std::size_t touchedFrom = 0, touchedCount = 0;
    float testedAt[4] = {0, 0, 0, 0};
    bool placed = false;
    bool moved = true;  // since the last overlap pass
};

struct Body2DState {
    Rigidbody2D* body = nullptr;
    CachedPose2D pose;  // of the body's transform
    b2Body* b2 = nullptr;
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    Vec2 position{0, 0};  // pose at the last sync or write-back
    float angle = 0;
    float mass = 0;  // what the mass data was set for
    Vec2 impactVelocity{0, 0};
};

class Box2DScene {
public:
    Box2DScene();
    ~Box2DScene();
    Box2DScene(const Box2DScene&) = delete;
    Box2DScene& operator=(const Box2DScene&) = delete;

    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    bool empty() const { return proxies_.empty() && bodies_.empty(); }

    void sync();
    void step(float dt, const Vec2& gravity);
    // Every pair touching after the step: triggers tested here, solid contacts from Box2D.
    template <class F>
    void forEachTouch(F&& visit) {
        visitTouches([](void* f, Collider2D& a, Collider2D& b,
                        bool trigger) { (*static_cast<std::remove_reference_t<F>*>(f))(a, b, trigger); },
                     &visit);
    }
    Collision2D describe(Collider2D& self, Collider2D& other) const;

    // Every collider containing the point, in no particular order: a list the scene keeps, valid
    // until the next query, which the caller may reorder or thin out.
    std::vector<Collider2D*>& collidersAt(const Vec2& point, std::uint32_t layerMask);
    std::optional<RaycastHit2D> raycast(const Vec2& origin, const Vec2& direction, float distance,
                                        std::uint32_t layerMask);

    static Collider2D* colliderOf(b2Fixture& fixture);
    // Brings a body's type and mass in line with its fields now, not at the next step.
    static void refresh(Body2DState& body);

    // ---- Driving a body (Rigidbody2D's calls); angles in degrees ----
    static Vec2 velocity(const Body2DState& body);
    static void setVelocity(Body2DState& body, const Vec2& v);
    static float angularVelocity(const Body2DState& body);
    static void setAngularVelocity(Body2DState& body, float degreesPerSecond);
    // Pushes act on dynamic bodies only; a body made dynamic this frame can be pushed at once.
    static void addForce(Body2DState& body, const Vec2& force, ForceMode2D mode);
    static void addTorque(Body2DState& body, float torque, ForceMode2D mode);

private:
    using TouchVisitor = void (*)(void* context, Collider2D& a, Collider2D& b, bool trigger);
    void visitTouches(TouchVisitor visit, void* context);
    void attach(Collider2DProxy& proxy);
    void detach(Collider2DProxy& proxy);
    FixtureForm formOf(Collider2DProxy& proxy, Body2DState* body);
    void makeFixture(Collider2DProxy& proxy, b2Body& on);
    static void updateMass(Body2DState& body);
    void syncBody(Body2DState& body);
    void syncProxy(Collider2DProxy& proxy);
    std::vector<Collider2DProxy*> proxiesOf(const Body2DState& body) const;
    template <class F>
    void overlapsOf(Collider2DProxy& trigger, F&& visit);
    // Notes which fixtures moved since the last overlap pass (their body's transform changed).
    void markMoved();
    // Every fixture whose box meets this one; the list is reused by the next query.
    const std::vector<b2Fixture*>& fixturesIn(const b2AABB& box);

    std::unique_ptr<b2World> world_;
    std::unordered_map<const Collider2D*, std::unique_ptr<Collider2DProxy>> proxies_;
    std::vector<Collider2DProxy*> order_;
    std::vector<std::unique_ptr<Body2DState>> bodies_;
    std::vector<b2Fixture*> found_;
    std::vector<Collider2D*> at_;
    // The triggers' touches, each trigger's in a run of its own: of the last pass and of this one.
    std::vector<b2Fixture*> touchedBefore_, touchedNow_;
};

}  // namespace engine
