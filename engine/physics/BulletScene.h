#pragma once
// The Bullet side of Physics. Every collider has its own collision object placed from its
// transform, except the solid colliders of a dynamic body, which are the children of that body's
// compound shape. Trigger colliders are always objects of their own, so a trigger on a dynamic
// body follows the body's transform (one step behind its motion).
//
// Which pairs meet: not two colliders of the same body, not layers the matrix ignores, and not two
// solid colliders when neither belongs to a dynamic body (nothing would push). Everything else is
// tested by Bullet whatever the body types, so triggers see kinematic and unmoving colliders too.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

class btCollisionShape;
class btBroadphaseProxy;
class btCollisionObject;
class btCompoundShape;
class btRigidBody;
class btSphereShape;
class btDefaultCollisionConfiguration;
class btSequentialImpulseConstraintSolver;

namespace engine {

class Collider;
class BulletWorld;
class GridBroadphase;
class Rigidbody;
struct BodyState;

// What a step reads of a collider comes first: a sync walks every one of them.
struct ColliderProxy {
    Collider* collider = nullptr;
    std::unique_ptr<btCollisionObject> object;  // null for a child of a dynamic body's compound
    BodyState* body = nullptr;                  // the body it belongs to, if any
    std::uint64_t placed = 0;                   // the world matrix it was last placed from, by version
    ColliderShape form;
    Vec3 scale{1, 1, 1};  // the world scale in that matrix
    int layer = 0;
    bool trigger = false;
    bool attached = false;  // false until the next sync places it
    std::unique_ptr<btCollisionShape> shape;
};

// A solid collider of a dynamic body, as a child of the body's compound shape.
struct CompoundChild {
    ColliderProxy* proxy;
    Mat4 local;  // its pose in the body's frame
};

// What the sync of a kinematic body reads comes first, as in the proxy.
struct BodyState {
    Rigidbody* body = nullptr;
    bool built = false;  // false until the next sync (or a push) makes it
    bool dynamic = false;
    Vec3 position{0, 0, 0};              // pose at the last sync or write-back
    Vec3 measuredVelocity{0, 0, 0};      // kinematic: over the last step
    std::optional<Vec3> targetPosition;  // kinematic: movePosition for the next step
    std::optional<Quat> targetRotation;
    Quat rotation{1, 0, 0, 0};
    Vec3 impactVelocity{0, 0, 0};               // dynamic: before the last step resolved its contacts
    std::unique_ptr<btCompoundShape> compound;  // dynamic only
    std::unique_ptr<btRigidBody> rigid;         // dynamic only
    std::vector<CompoundChild> children;        // in child index order
    float mass = 0;                             // what the inertia was worked out for
    int layer = 0;                              // dynamic: its object's layer when its pairs were last judged
    std::uint64_t joined = 0;                   // when it joined the scene: the order bodies are stepped in
    // Tells bodies apart in the pair filter: never 0, and repeated only after 2^32 - 1 bodies.
    std::uint32_t number() const { return static_cast<std::uint32_t>(joined % 0xFFFFFFFFu) + 1; }
};

class BulletScene {
public:
    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    // Makes a new body, or one whose isKinematic changed, now rather than at the next sync.
    void refreshKind(Rigidbody& body);
    // Whether the body must be made (again) before it is driven: new, or its isKinematic changed.
    static bool kindOutdated(const BodyState& body);

    // ---- Driving a body (Rigidbody's calls); a body Bullet does not simulate ignores them ----
    // Simulated: dynamic and made.
    static bool simulated(const BodyState& body);
    static Vec3 velocity(const BodyState& body);
    static void setVelocity(BodyState& body, const Vec3& v);
    static Vec3 angularVelocity(const BodyState& body);
    static void setAngularVelocity(BodyState& body, const Vec3& w);
    // mass: the body's field, which reaches Bullet only at the next step.
    static void addForce(BodyState& body, const Vec3& force, ForceMode mode, float mass);
    static Vec3 centreOfMass(const BodyState& body);
    static void sleep(BodyState& body);
    static bool isSleeping(const BodyState& body);
    bool empty() const { return proxies_.empty() && bodies_.empty(); }
    // Makes what joined since the last sync.
    void flush();
    bool pending() const { return !unplaced_.empty() || !unbuilt_.empty(); }

    // Brings what the game moved or changed into the world. dt > 0 in a step: kinematic targets
    // apply and kinematic velocities are measured; queries pass 0.
    void sync(float dt);
    // Steps the world and writes dynamic bodies' poses to their transforms.
    void step(float dt, const Vec3& gravity);
    // Every pair of colliders touching after the step, with the manifold that says so.
    template <class F>
    void forEachTouch(F&& visit) const {
        visitTouches(
            [](void* f, Collider& a, Collider& b, bool trigger, const void* manifold) {
                (*static_cast<std::remove_reference_t<F>*>(f))(a, b, trigger, manifold);
            },
            &visit);
    }
    // The other side of a new contact, as self sees it; velocities from before the step's pushes.
    Collision describe(Collider& self, Collider& other, const void* manifold) const;

    // Every hit, nearest first; or the nearest alone, found without a list.
    std::vector<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                    std::uint32_t layerMask, QueryTriggers triggers);
    std::optional<RaycastHit> raycastNearest(const Vec3& origin, const Vec3& direction, float maxDistance,
                                             std::uint32_t layerMask, QueryTriggers triggers);
    std::vector<Collider*> overlapSphere(const Vec3& centre, float radius, std::uint32_t layerMask,
                                         QueryTriggers triggers);

    void ignoreLayers(int a, int b, bool ignore);
    bool ignored(int a, int b) const;

    // What the pair filter needs to know about a collision object. It is worked out from the
    // object's owner when the object joins the world and kept in its broadphase proxy, so judging
    // a pair reads nothing beyond the two proxies.
    struct Side {
        int layer;
        bool trigger;
        bool dynamic;
        std::uint32_t body;  // the body's number, 0 for none
    };
    static Side sideOf(const btCollisionObject& object);
    static Side side(const btBroadphaseProxy* handle);
    bool mayMeet(const Side& x, const Side& y) const;
    // The collider a collision object (and compound child index) stands for.
    Collider* colliderOf(const btCollisionObject& object, int childIndex) const;

private:
    using TouchVisitor = void (*)(void* context, Collider& a, Collider& b, bool trigger,
                                  const void* manifold);
    void visitTouches(TouchVisitor visit, void* context) const;
    void attach(ColliderProxy& proxy);
    void detach(ColliderProxy& proxy);
    void reattach(ColliderProxy& proxy);
    void unplace(ColliderProxy& proxy);
    void build(BodyState& body);
    void unbuild(BodyState& body);
    void rebuildCompound(BodyState& body);
    void updateMass(BodyState& body);
    void syncBody(BodyState& body, float dt);
    void syncProxy(ColliderProxy& proxy);
    void forgetPairs(btCollisionObject& object);
    void refilter(btCollisionObject& object);
    // Adds an object whose user pointer is set, with its side in its proxy's filter words.
    void addToWorld(btCollisionObject& object);
    std::vector<ColliderProxy*> proxiesOf(const BodyState& body) const;
    static Vec3 impactVelocity(const Rigidbody* body);

    struct Filter;
    class Dispatcher;

    // Declared before the world, so the world goes first and still finds its objects.
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<GridBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<Filter> filter_;
    std::unordered_map<const Collider*, std::unique_ptr<ColliderProxy>> proxies_;
    std::vector<ColliderProxy*> order_;  // in the order they joined
    std::vector<std::unique_ptr<BodyState>> bodies_;
    // The dynamic bodies made, in the order they joined: the only ones a step writes back.
    std::vector<BodyState*> simulated_;
    std::uint64_t joinedBodies_ = 0;
    // Joined since the last sync; fields set just after adding a component are in when they are made.
    std::vector<ColliderProxy*> unplaced_;
    std::vector<BodyState*> unbuilt_;
    std::unique_ptr<BulletWorld> world_;

    std::array<std::uint32_t, 32> masks_;  // per layer: the layers it meets
    std::unique_ptr<btSphereShape> probeShape_;
    std::unique_ptr<btCollisionObject> probe_;
};

}  // namespace engine
