#include "engine/physics/BulletScene.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <span>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/GridBroadphase.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldPose.h"

namespace engine {

namespace {

// What a collision object's user index says its user pointer is.
constexpr int OwnerCollider = 1;
// The user pointer is untyped, so pointer and index must be set together. An object with neither
// value, such as the query probe, leads to no collider.
constexpr int OwnerBody = 2;
// Bullet wants finite rays.
constexpr float LongestRay = 1.0e5f;

btVector3 bt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
Vec3 vec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion bt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
// Quat's constructor takes w first, while btQuaternion takes it last.
Quat quat(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
btTransform bt(const Vec3& p, const Quat& q) {
    return btTransform(bt(q), bt(p));
}
// Exact both ways: the matrix holds Bullet's basis and origin as they are.
Mat4 mat(const btTransform& t) {
    Mat4 m;
    t.getOpenGLMatrix(glm::value_ptr(m));
    return m;
}
btTransform bt(const Mat4& m) {
    btTransform t;
    t.setFromOpenGLMatrix(glm::value_ptr(m));
    return t;
}

std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(s.radius);
        case ColliderShape::Kind::Capsule: {
            // The engine's height includes both caps; Bullet wants the length between the cap
            // centres. Height 2 with radius 0.5 gives 1, and height 0.6 with radius 0.5 gives 0,
            // which is a sphere.
            const float middle = std::max(0.0f, s.height - 2 * s.radius);
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(s.radius, middle);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(s.radius, middle);
            return std::make_unique<btCapsuleShape>(s.radius, middle);
        }
        case ColliderShape::Kind::Box:
            break;
    }
    auto box = std::make_unique<btBoxShape>(bt(s.halfExtents));
    // Bullet keeps the outer size; a margin wider than a thin box would turn it inside out.
    const float thinnest = std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
    // A half extent of 0.1 gives a margin of 0.02. From 0.2 upwards the margin is 0.04.
    box->setMargin(std::min(0.04f, thinnest * 0.2f));
    return box;
}

// The collider's shape pose: the object's world pose moved to the collider's centre.
btTransform shapePose(const Collider& c, const WorldPose& pose) {
    return bt(pose.apply(c.center), pose.rotation);
}

bool near(const Vec3& a, const Vec3& b) {
    return glm::length(a - b) <= 1e-5f;
}
// q and -q are the same rotation, hence the absolute value. The dot product is the cosine of half
// the angle between them, so turns below about 0.16 degrees count as none.
bool near(const Quat& a, const Quat& b) {
    return std::abs(glm::dot(a, b)) >= 1 - 1e-6f;
}

// Sizes come from scales taken out of rotated matrices, which wobble in their last bits from step
// to step; only a real change is worth rebuilding a shape (and Bullet re-pairing its object) for.
bool nearSize(float a, float b) {
    // The tolerance is absolute up to size 1 and relative above it: 0.00001 for a size of 0.5,
    // 0.001 for a size of 100.
    return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)});
}
bool sameShape(const ColliderShape& a, const ColliderShape& b) {
    return a.kind == b.kind && a.axis == b.axis && nearSize(a.radius, b.radius) &&
           nearSize(a.height, b.height) && nearSize(a.halfExtents.x, b.halfExtents.x) &&
           nearSize(a.halfExtents.y, b.halfExtents.y) && nearSize(a.halfExtents.z, b.halfExtents.z);
}

// A manifold's own fields (its two objects, how many points it holds, its thresholds) follow its
// four contact points, at its end; they are all a walk reads of a manifold without contacts.
[[gnu::always_inline]] inline void prefetchManifold(const btPersistentManifold* m) {
    const char* end = reinterpret_cast<const char*>(m) + sizeof(btPersistentManifold);
    __builtin_prefetch(end - 40);
    __builtin_prefetch(end - 1);
}

// Bullet damps by (1 - d)^dt; we want what 1 / (1 + drag dt) does in one step.
float damping(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    // Solves (1 - d)^dt = 1 / (1 + drag dt) for d. With drag 1 and dt 0.02, 1.02 to the power -50
    // is about 0.37, so d is about 0.63, and one step leaves 1 / 1.02 of the speed. The test above
    // keeps a dt of 0 out of the division.
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 0.999f);
}

}  // namespace

// ---------------------------------------------------------------- pair filtering

struct BulletScene::Filter final : btOverlapFilterCallback {
    explicit Filter(const BulletScene& s) : scene(s) {}
    // Asked when the broadphase finds two bounds overlapping, and a refused pair is not kept. A
    // change of layer or layer matrix therefore needs refilter, which makes the broadphase look
    // again.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return scene.mayMeet(side(a), side(b));
    }
    const BulletScene& scene;
};

// Bullet skips pairs of two resting or unmoving objects; triggers need every pair the filter lets through.
class BulletScene::Dispatcher final : public btCollisionDispatcher {
public:
    // The scene is still being constructed when this runs, so its reference may be stored but not
    // used.
    Dispatcher(btCollisionConfiguration* config, const BulletScene& scene)
        : btCollisionDispatcher(config), scene_(scene) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return scene_.mayMeet(side(a->getBroadphaseHandle()), side(b->getBroadphaseHandle()));
    }
    // Bullet's walk over the pairs, asking for each pair's objects, shapes and manifold a few
    // pairs ahead (see Prefetch.h): in a large scene they lie all over the heap.
    void dispatchAllCollisionPairs(btOverlappingPairCache* cache, const btDispatcherInfo& info,
                                   btDispatcher*) override {
        btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
        const btNearCallback near = getNearCallback();
        for (int i = 0; i < pairs.size(); ++i) {
            // Only asks for memory early: leaving it out would change the speed, not the result.
            fetchAhead(pairs, i);
            near(pairs[i], *this, info);
        }
    }

private:
    [[gnu::always_inline]] void fetchAhead(const btBroadphasePairArray& pairs, int i) {
        // Distances in pairs. A pair has its proxies fetched 12 pairs ahead, its objects at 8, its
        // shapes and manifolds at 4 and its contact points at 2, so each stage reads pointers that
        // an earlier one brought in. The range tests drop the stages one after another near the
        // end of the array.
        constexpr int first = 12, second = 8, third = 4, fourth = 2;
        const int n = pairs.size();
        if (i + first < n) {
            prefetch(pairs[i + first].m_pProxy0, 64);
            prefetch(pairs[i + first].m_pProxy1, 64);
        }
        if (i + second < n) {
            const btBroadphasePair& p = pairs[i + second];
            prefetch(static_cast<const btCollisionObject*>(p.m_pProxy0->m_clientObject));
            prefetch(static_cast<const btCollisionObject*>(p.m_pProxy1->m_clientObject));
            if (p.m_algorithm) prefetch(p.m_algorithm, 64);
        }
        // The objects' shapes and the pair's manifold, reached through what the stage before fetched.
        if (i + third < n) {
            const btBroadphasePair& p = pairs[i + third];
            prefetch(static_cast<const btCollisionObject*>(p.m_pProxy0->m_clientObject)->getCollisionShape(),
                     64);
            prefetch(static_cast<const btCollisionObject*>(p.m_pProxy1->m_clientObject)->getCollisionShape(),
                     64);
            for (const btPersistentManifold* m : manifoldsOf(pairs[i + third])) prefetchManifold(m);
        }
        // And the contact points a manifold holds, which it compares each new point with.
        if (i + fourth < n)
            for (const btPersistentManifold* m : manifoldsOf(pairs[i + fourth]))
                if (m->getNumContacts() > 0)
                    prefetch(&m->getContactPoint(0),
                             std::size_t(m->getNumContacts()) * sizeof(btManifoldPoint));
    }
    // The manifolds of a pair's algorithm; none before the pair's first step.
    std::span<btPersistentManifold* const> manifoldsOf(const btBroadphasePair& p) {
        // Emptying the array keeps its memory. The returned span points into it and holds only
        // until the next call.
        manifolds_.resize(0);
        if (p.m_algorithm) p.m_algorithm->getAllContactManifolds(manifolds_);
        return {manifolds_.size() ? &manifolds_[0] : nullptr, std::size_t(manifolds_.size())};
    }
    btManifoldArray manifolds_;  // of the pair looked ahead at; kept, so it allocates once

    const BulletScene& scene_;
};

// The world is given raw pointers to the dispatcher, broadphase, solver and configuration, so
// those must exist before it and outlive it.
BulletScene::BulletScene()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<Dispatcher>(config_.get(), *this)),
      broadphase_(std::make_unique<GridBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<Filter>(*this)),
      world_(
          std::make_unique<BulletWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get())) {
    // At the start every layer meets every other.
    masks_.fill(AllLayers);
    // Set before any object is added, so that no pair gets in under Bullet's own group and mask
    // rule, which would misread the filter words used here.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    // Only what moved gets new bounds (sync does it), not every object every step.
    world_->setForceUpdateAllAabbs(false);
    // The probe is not added to the world. overlapSphere sets its radius and position for each
    // query.
    probeShape_ = std::make_unique<btSphereShape>(1.0f);
    probe_ = std::make_unique<btCollisionObject>();
    probe_->setCollisionShape(probeShape_.get());
}

BulletScene::~BulletScene() = default;

namespace {
// A side in the two filter words of a broadphase proxy (the pair filter above replaces Bullet's
// own use of them): layer, trigger and dynamic in the group, the body's number in the mask. A
// layer outside 0..31 is kept as 32, which names no layer either.
constexpr int LayerBits = 63;
constexpr int NoLayer = LayerCount;
constexpr int TriggerBit = 1 << 6;
constexpr int DynamicBit = 1 << 7;
constexpr int SideBit = 1 << 8;  // the words hold a side: anything else is a query probe
}  // namespace

// Reads a side from the live state of an object, for addToWorld to pack into its proxy. A
// btRigidBody exists only for a dynamic body and holds no triggers, hence the fixed false and
// true. Number 0 stands for no body.
BulletScene::Side BulletScene::sideOf(const btCollisionObject& object) {
    if (object.getUserIndex() == OwnerBody) {
        const auto* body = static_cast<const BodyState*>(object.getUserPointer());
        return {body->layer, false, true, body->number()};
    }
    if (object.getUserIndex() == OwnerCollider) {
        const auto* proxy = static_cast<const ColliderProxy*>(object.getUserPointer());
        return {proxy->layer, proxy->trigger, false, proxy->body ? proxy->body->number() : 0};
    }
    return {0, false, false, 0};
}

// Unpacks what addToWorld stored, so the pair filter need not touch the objects themselves. The
// answer is as old as that call: a changed layer shows only after refilter.
BulletScene::Side BulletScene::side(const btBroadphaseProxy* handle) {
    if (!handle || !(handle->m_collisionFilterGroup & SideBit)) return {0, false, false, 0};
    const int group = handle->m_collisionFilterGroup;
    return {group & LayerBits, (group & TriggerBit) != 0, (group & DynamicBit) != 0,
            static_cast<std::uint32_t>(handle->m_collisionFilterMask)};
}

void BulletScene::addToWorld(btCollisionObject& object) {
    const Side s = sideOf(object);
    const int layer = layerBit(s.layer) ? s.layer : NoLayer;
    // A dynamic body on layer 3 gives 256 + 3 + 128 = 387, and a trigger on layer 3 gives 256 + 3
    // + 64 = 323.
    const int group = SideBit | layer | (s.trigger ? TriggerBit : 0) | (s.dynamic ? DynamicBit : 0);
    const int mask = static_cast<int>(s.body);
    // A rigid body has to go in through addRigidBody to be simulated; a plain collision object is
    // only collided with.
    if (auto* rigid = btRigidBody::upcast(&object))
        world_->addRigidBody(rigid, group, mask);
    else
        world_->addCollisionObject(&object, group, mask);
}

bool BulletScene::mayMeet(const Side& x, const Side& y) const {
    // Parts of one rigidbody do not meet, triggers included. The first test keeps two colliders
    // without a body, both numbered 0, from passing for the same one.
    if (x.body && x.body == y.body) return false;
    if (ignored(x.layer, y.layer)) return false;
    // Two moved bodies (kinematic trains, carts and road vehicles) meet as well: their contacts are
    // the crashes. A collider without a body never moves, so two of those never meet.
    return x.trigger || y.trigger || x.dynamic || y.dynamic || (x.body && y.body);
}

Collider* BulletScene::colliderOf(const btCollisionObject& object, int childIndex) const {
    if (object.getUserIndex() == OwnerCollider)
        return static_cast<const ColliderProxy*>(object.getUserPointer())->collider;
    if (object.getUserIndex() != OwnerBody) return nullptr;
    // The child index Bullet reports is a place in this list, since rebuildCompound adds the
    // shapes in the same order. With a single child the index is not needed, so even -1 finds it;
    // with more, an index out of range gives null.
    const auto& children = static_cast<const BodyState*>(object.getUserPointer())->children;
    if (children.empty()) return nullptr;
    if (children.size() == 1) return children.front().proxy->collider;
    return childIndex >= 0 && std::size_t(childIndex) < children.size() ? children[childIndex].proxy->collider
                                                                        : nullptr;
}

void BulletScene::ignoreLayers(int a, int b, bool ignore) {
    // A number that names no layer changes nothing, and ignored below never leaves such a layer
    // out.
    if (!layerBit(a) || !layerBit(b)) return;
    if (ignore) {
        // Both rows are changed together, which keeps the matrix symmetric, so ignored can look at
        // one row only.
        masks_[a] &= ~layerBit(b);
        masks_[b] &= ~layerBit(a);
    } else {
        masks_[a] |= layerBit(b);
        masks_[b] |= layerBit(a);
    }
    // The broadphase judged every pair it holds under the old matrix.
    for (ColliderProxy* p : order_)
        if (p->object) refilter(*p->object);
    for (auto& body : bodies_)
        if (body->rigid) refilter(*body->rigid);
}

bool BulletScene::ignored(int a, int b) const {
    if (!layerBit(a) || !layerBit(b)) return false;
    return !(masks_[a] & layerBit(b));
}

// Drops the collision algorithms of the object's pairs, and with them the stored contacts, but
// keeps the pairs. The next step works the contacts out afresh. An object outside the world has no
// handle and nothing to forget.
void BulletScene::forgetPairs(btCollisionObject& object) {
    if (btBroadphaseProxy* handle = object.getBroadphaseHandle())
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(handle, dispatcher_.get());
}

void BulletScene::refilter(btCollisionObject& object) {
    // Taken out and put back, so the broadphase looks for its pairs afresh.
    const int state = object.getActivationState();
    if (auto* rigid = btRigidBody::upcast(&object))
        world_->removeRigidBody(rigid);
    else
        world_->removeCollisionObject(&object);
    addToWorld(object);
    // Taking the object out and back in must not change whether it sleeps. The state is forced
    // because setActivationState leaves an object alone that is set never to sleep.
    object.forceActivationState(state);
}

// ---------------------------------------------------------------- membership

void BulletScene::add(Collider& collider) {
    // Adding a collider a second time does nothing.
    if (proxies_.count(&collider)) return;
    auto owned = std::make_unique<ColliderProxy>();
    ColliderProxy& proxy = *owned;
    proxy.collider = &collider;
    // The proxy stays at one address while the map grows, which order_, unplaced_ and Bullet's
    // user pointers rely on.
    proxies_.emplace(&collider, std::move(owned));
    order_.push_back(&proxy);
    // Placed at the next sync, so fields set right after adding the component count.
    unplaced_.push_back(&proxy);
}

void BulletScene::remove(Collider& collider) {
    auto it = proxies_.find(&collider);
    if (it == proxies_.end()) return;
    ColliderProxy* proxy = it->second.get();
    detach(*proxy);
    // A collider may be removed before it was ever placed; left in this list, its freed proxy
    // would be attached at the next flush.
    std::erase(unplaced_, proxy);
    std::erase(order_, proxy);
    proxies_.erase(it);
}

void BulletScene::attach(ColliderProxy& proxy) {
    if (proxy.attached) return;
    Collider& c = *proxy.collider;
    const Transform::WorldMatrix world = c.transform().worldMatrix();
    // The matrix version lets syncProxy see at once that a collider has not moved.
    proxy.placed = world.version;
    const WorldPose pose = WorldPose::of(world.matrix);
    Rigidbody* owner = c.attachedRigidbody();
    proxy.body = owner ? owner->state_.get() : nullptr;
    // The body must be built before the branch below, since build sets whether it is dynamic. For
    // a body already built the call does nothing.
    if (proxy.body) build(*proxy.body);
    proxy.trigger = c.isTrigger;
    proxy.layer = c.gameObject().layer;
    proxy.form = c.shape(pose.scale);
    proxy.shape = makeShape(proxy.form);
    proxy.scale = pose.scale;
    proxy.attached = true;
    if (proxy.body && proxy.body->dynamic && !proxy.trigger) {
        BodyState& body = *proxy.body;
        // The pose is stored relative to the body: a body at (5, 0, 0) without rotation and a
        // shape centred at (5, 2, 0) give a local position of (0, 2, 0).
        body.children.push_back(
            {&proxy, mat(bt(body.position, body.rotation).inverse() * shapePose(c, pose))});
        rebuildCompound(body);
        return;
    }
    // Reached by triggers, by colliders without a rigidbody and by those of a kinematic one.
    // Bullet sees them as static, and syncProxy moves them when their transform moves.
    proxy.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *proxy.object;
    o.setCollisionShape(proxy.shape.get());
    o.setWorldTransform(shapePose(c, pose));
    // A trigger still produces contacts but pushes nothing. visitTouches recognises triggers by
    // this flag.
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                        (proxy.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    o.setUserPointer(&proxy);
    o.setUserIndex(OwnerCollider);
    // Comes after the user pointer and index, because addToWorld reads the object's side through
    // them.
    addToWorld(o);
    // Resting: bounds change only when sync moves it.
    o.setActivationState(ISLAND_SLEEPING);
}

void BulletScene::detach(ColliderProxy& proxy) {
    if (!proxy.attached) return;
    if (proxy.object) {
        world_->removeCollisionObject(proxy.object.get());
        proxy.object.reset();
    } else if (proxy.body) {
        std::erase_if(proxy.body->children,
                      [&](const CompoundChild& child) { return child.proxy == &proxy; });
        // The compound holds a plain pointer to the child's shape, so it must be rebuilt without
        // the child before the shape is freed below.
        rebuildCompound(*proxy.body);
    }
    proxy.shape.reset();
    proxy.body = nullptr;
    proxy.attached = false;
}

void BulletScene::reattach(ColliderProxy& proxy) {
    detach(proxy);
    attach(proxy);
}

// Unlike reattach, this leaves the collider out of the world until the next flush, when its
// rigidbody is looked up again. The search keeps it from being listed twice.
void BulletScene::unplace(ColliderProxy& proxy) {
    detach(proxy);
    if (std::find(unplaced_.begin(), unplaced_.end(), &proxy) == unplaced_.end()) unplaced_.push_back(&proxy);
}

void BulletScene::rebuildCompound(BodyState& body) {
    // A kinematic body has no compound, so there is nothing to rebuild.
    if (!body.compound) return;
    btCompoundShape& compound = *body.compound;
    const bool hadChildren = compound.getNumChildShapes() > 0;
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // The shapes go in by the order of body.children, the order colliderOf relies on to turn a
    // child index into a collider.
    for (const CompoundChild& child : body.children)
        compound.addChildShape(bt(child.local), child.proxy->shape.get());
    // Child numbers in old contacts no longer hold.
    if (hadChildren) forgetPairs(*body.rigid);
    updateMass(body);
    // The bounds changed with the children, and the broadphase finds pairs by the bounds.
    world_->updateSingleAabb(body.rigid.get());
}

// Sets mass and inertia from the rigidbody's mass and the compound's present children. The
// children are not shifted to balance, so the body's origin is its centre of mass wherever they
// sit.
void BulletScene::updateMass(BodyState& body) {
    const float mass = std::max(body.body->mass, 1e-4f);
    // A unit box has a moment of m (1 + 1) / 12 about each axis, hence the sixth: a mass of 3
    // gives 0.5.
    btVector3 inertia(mass / 6, mass / 6, mass / 6);  // a unit box, for a body with no shape yet
    if (body.compound->getNumChildShapes() > 0) body.compound->calculateLocalInertia(mass, inertia);
    body.rigid->setMassProps(mass, inertia);
    body.rigid->updateInertiaTensor();
    // Stored as set on the rigidbody, not raised to the minimum, so the comparison in syncBody
    // does not see a mass of 0 as changed every time.
    body.mass = body.body->mass;
}

// Returns a separate list, so that unbuild can unplace the colliders while walking it.
std::vector<ColliderProxy*> BulletScene::proxiesOf(const BodyState& body) const {
    std::vector<ColliderProxy*> out;
    for (ColliderProxy* p : order_)
        if (p->attached && p->body == &body) out.push_back(p);
    return out;
}

void BulletScene::add(Rigidbody& r) {
    if (r.state_.get()) return;
    auto owned = std::make_unique<BodyState>();
    BodyState& body = *owned;
    body.body = &r;
    // A number that grows with each body added. It keeps simulated_ in the order of joining, even
    // when bodies are built later or made again.
    body.joined = ++joinedBodies_;
    r.state_ = &body;
    bodies_.push_back(std::move(owned));
    // Built at the next flush or when first needed, so fields set right after adding the component
    // count.
    unbuilt_.push_back(&body);
    // Colliders below that belonged to nothing or to an outer body now belong to this one.
    for (Collider* c : r.gameObject().getComponentsInChildren<Collider>()) {
        auto it = proxies_.find(c);
        // A collider still waiting in unplaced_ needs nothing here: attach will look up its
        // rigidbody when its turn comes.
        if (it != proxies_.end() && it->second->attached && c->attachedRigidbody() == &r)
            unplace(*it->second);
    }
}

void BulletScene::build(BodyState& body) {
    if (body.built) return;
    std::erase(unbuilt_, &body);
    const Rigidbody& r = *body.body;
    body.built = true;
    body.dynamic = !r.isKinematic;
    body.position = r.transform().position();
    body.rotation = r.transform().rotation();
    body.measuredVelocity = Vec3(0);
    // A kinematic body needs only its recorded pose. It has no btRigidBody, and its colliders live
    // as objects of their own.
    if (!body.dynamic) return;
    body.compound = std::make_unique<btCompoundShape>();
    // No motion state is given, so step reads the pose from the body's world transform.
    btRigidBody::btRigidBodyConstructionInfo info(std::max(r.mass, 1e-4f), nullptr, body.compound.get());
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setWorldTransform(bt(body.position, body.rotation));
    body.rigid->setUserPointer(&body);
    body.rigid->setUserIndex(OwnerBody);
    // Pointer, index and layer are all set before addToWorld, which packs them into the filter
    // words.
    body.layer = r.gameObject().layer;
    addToWorld(*body.rigid);
    // Keeps Bullet from putting the body to sleep by itself; sleep does so on request.
    body.rigid->forceActivationState(DISABLE_DEACTIVATION);
    updateMass(body);
    // Finds the place that keeps the list sorted by joined, whatever order bodies are built in.
    // With 1 and 4 in the list, a body with number 3 goes between them.
    const auto later =
        std::upper_bound(simulated_.begin(), simulated_.end(), body.joined,
                         [](std::uint64_t joined, const BodyState* b) { return joined < b->joined; });
    simulated_.insert(later, &body);
}

void BulletScene::unbuild(BodyState& body) {
    // Its colliders are placed again at the next sync: on a remade body, an outer one, or none.
    for (ColliderProxy* p : proxiesOf(body)) unplace(*p);
    // Unplacing the colliders above still used the rigid body and its compound, so both go only
    // now. The rigid body goes first, as it points to the compound.
    if (body.rigid) {
        world_->removeRigidBody(body.rigid.get());
        std::erase(simulated_, &body);
    }
    body.rigid.reset();
    body.compound.reset();
    body.children.clear();
    body.built = false;
}

void BulletScene::remove(Rigidbody& r) {
    BodyState* body = r.state_.get();
    if (!body) return;
    unbuild(*body);
    // A body that was never built is still waiting here, and flush would otherwise build it after
    // it was freed.
    std::erase(unbuilt_, body);
    r.state_ = nullptr;
    std::erase_if(bodies_, [body](const auto& b) { return b.get() == body; });
}

void BulletScene::refreshKind(Rigidbody& r) {
    BodyState* body = r.state_.get();
    if (!body) return;
    if (!body->built) return build(*body);
    // The two flags are opposites, so being unequal means the body still matches its rigidbody.
    if (body->dynamic != r.isKinematic) return;
    // Made again (rare: a cart thrown off its rails); a kinematic body's speed carries over.
    const Vec3 v = r.velocity();
    // The velocity has to be read before this, since the old rigid body holds it. The colliders
    // wait for the next flush, so until then the new body has no shapes.
    unbuild(*body);
    build(*body);
    r.setVelocity(v);
}

bool BulletScene::kindOutdated(const BodyState& body) {
    // dynamic and isKinematic being equal means the rigidbody was switched after its body was
    // built.
    return !body.built || body.dynamic == body.body->isKinematic;
}

// ---------------------------------------------------------------- driving a body

bool BulletScene::simulated(const BodyState& body) {
    return body.rigid != nullptr;
}

Vec3 BulletScene::velocity(const BodyState& body) {
    // Without a rigid body the velocity is the one syncBody measured from the transform's
    // movement.
    return body.rigid ? vec(body.rigid->getLinearVelocity()) : body.measuredVelocity;
}

void BulletScene::setVelocity(BodyState& body, const Vec3& v) {
    if (!body.rigid) return;
    body.rigid->setLinearVelocity(bt(v));
    // Also ends a sleep started by sleep; setAngularVelocity and addForce do the same.
    body.rigid->forceActivationState(DISABLE_DEACTIVATION);
}

Vec3 BulletScene::angularVelocity(const BodyState& body) {
    return body.rigid ? vec(body.rigid->getAngularVelocity()) : Vec3(0);
}

void BulletScene::setAngularVelocity(BodyState& body, const Vec3& w) {
    if (!body.rigid) return;
    body.rigid->setAngularVelocity(bt(w));
    body.rigid->forceActivationState(DISABLE_DEACTIVATION);
}

void BulletScene::addForce(BodyState& body, const Vec3& force, ForceMode mode, float mass) {
    if (!body.rigid) return;
    btRigidBody& rigid = *body.rigid;
    const float m = std::max(mass, 1e-4f);
    // Force and Acceleration build up until the next step, the other two change the velocity at
    // once. On a mass of 2, an Impulse of 10 adds 5 to the speed and a VelocityChange of 10 adds
    // 10. Acceleration is multiplied by the mass because Bullet divides by it, which cancels out
    // when both masses are the same.
    switch (mode) {
        case ForceMode::Force:
            rigid.applyCentralForce(bt(force));
            break;
        case ForceMode::Acceleration:
            rigid.applyCentralForce(bt(force * m));
            break;
        case ForceMode::Impulse:
            rigid.setLinearVelocity(rigid.getLinearVelocity() + bt(force / m));
            break;
        case ForceMode::VelocityChange:
            rigid.setLinearVelocity(rigid.getLinearVelocity() + bt(force));
            break;
    }
    rigid.forceActivationState(DISABLE_DEACTIVATION);
}

Vec3 BulletScene::centreOfMass(const BodyState& body) {
    return body.rigid ? vec(body.rigid->getCenterOfMassPosition()) : body.position;
}

void BulletScene::sleep(BodyState& body) {
    if (!body.rigid) return;
    body.rigid->setLinearVelocity(btVector3(0, 0, 0));
    body.rigid->setAngularVelocity(btVector3(0, 0, 0));
    // Forced, because a body set never to sleep ignores an ordinary change of state. The
    // velocities are cleared first, so it does not carry on with old motion when woken.
    body.rigid->forceActivationState(ISLAND_SLEEPING);
}

bool BulletScene::isSleeping(const BodyState& body) {
    return body.rigid && body.rigid->getActivationState() == ISLAND_SLEEPING;
}

void BulletScene::flush() {
    // Taken off the list first: build takes each body off it, which would be a scan of the whole
    // list per body. Last joined first, as bodies were always made.
    const std::vector<BodyState*> joined = std::exchange(unbuilt_, {});
    for (auto it = joined.rbegin(); it != joined.rend(); ++it) build(**it);
    auto pending = std::move(unplaced_);
    unplaced_.clear();
    // Placed in the order they were listed; attach passes over one that is in the world already.
    for (ColliderProxy* p : pending) attach(*p);
}

// ---------------------------------------------------------------- stepping

namespace {
// How far ahead the walks below ask for memory, in items: far enough to cover a fetch from main
// memory, near enough that what was fetched is still in cache when the walk gets there. Each
// stage asks for what the one before it brought in the pointer to.
constexpr std::size_t FetchFirst = 12, FetchSecond = 6, FetchThird = 3;

// At item 0 this asks for proxy 12, for the collider and object of proxy 6, and for the game
// object and broadphase handle of proxy 3. Pointers are followed only at the nearer distances,
// where an earlier round has fetched what holds them.
[[gnu::always_inline]] inline void fetchAhead(const std::vector<ColliderProxy*>& proxies, std::size_t i) {
    const std::size_t n = proxies.size();
    if (i + FetchFirst < n) prefetch(proxies[i + FetchFirst]);
    if (i + FetchSecond < n) {
        const ColliderProxy& p = *proxies[i + FetchSecond];
        prefetch(p.collider, 2 * 64);
        if (p.object) prefetch(p.object.get());
    }
    if (i + FetchThird < n) {
        const ColliderProxy& p = *proxies[i + FetchThird];
        prefetch(&p.collider->gameObject());
        if (p.object) prefetch(p.object->getBroadphaseHandle(), 2 * 64);
    }
}

[[gnu::always_inline]] inline void fetchAhead(const std::vector<std::unique_ptr<BodyState>>& bodies,
                                              std::size_t i) {
    const std::size_t n = bodies.size();
    if (i + FetchFirst < n) prefetch(bodies[i + FetchFirst].get());
    if (i + FetchSecond < n) prefetch(bodies[i + FetchSecond]->body, 2 * 64);
    if (i + FetchThird < n) prefetch(&bodies[i + FetchThird]->body->gameObject());
}
}  // namespace

void BulletScene::sync(float dt) {
    // Bodies switched between kinematic and dynamic are made again first. That unplaces their
    // colliders, which the flush below puts back in the same sync.
    for (auto& body : bodies_)
        if (body->built && body->dynamic == body->body->isKinematic) refreshKind(*body->body);
    flush();
    // Bodies before colliders: syncBody may move a kinematic object to its target, and syncProxy
    // then sees the new matrices of the colliders on it.
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        fetchAhead(bodies_, i);
        syncBody(*bodies_[i], dt);
    }
    for (std::size_t i = 0; i < order_.size(); ++i) {
        fetchAhead(order_, i);
        syncProxy(*order_[i]);
    }
}

void BulletScene::syncBody(BodyState& body, float dt) {
    Rigidbody& r = *body.body;
    Transform& t = r.transform();
    if (!body.dynamic) {
        // With a dt of 0 the targets stay pending, and the velocity is not divided by zero.
        if (dt > 0) {
            if (body.targetPosition) t.setPosition(*body.targetPosition);
            if (body.targetRotation) t.setRotation(*body.targetRotation);
            body.targetPosition.reset();
            body.targetRotation.reset();
        }
        const Vec3 now = t.position();
        if (dt > 0) {
            // A move of 0.2 in a step of 0.02 is a velocity of 10. At a dt of 0 the old position
            // is kept, so the movement counts in the next real step.
            body.measuredVelocity = (now - body.position) / dt;
            body.position = now;
        }
        return;
    }
    btRigidBody& rigid = *body.rigid;
    const Vec3 position = t.position();
    const Quat rotation = t.rotation();
    // Placed by the game since the last step: take the new pose as it is.
    if (!near(position, body.position) || !near(rotation, body.rotation)) {
        rigid.setWorldTransform(bt(position, rotation));
        // Only the pose is replaced, so a body moved by the game keeps its velocity. The
        // broadphase needs the new bounds to find pairs at the new place.
        world_->updateSingleAabb(&rigid);
        body.position = position;
        body.rotation = rotation;
    }
    if (r.gameObject().layer != body.layer) {
        // Stored before refilter, which reads the layer from here when it packs the filter words.
        body.layer = r.gameObject().layer;
        refilter(rigid);
    }
    if (r.mass != body.mass) updateMass(body);
    rigid.setDamping(damping(r.drag, dt), damping(r.angularDrag, dt));
    // The factor stops torques and contacts from turning the body; the line after it removes any
    // spin it already had.
    rigid.setAngularFactor(r.freezeRotation ? 0.0f : 1.0f);
    if (r.freezeRotation) rigid.setAngularVelocity(btVector3(0, 0, 0));
}

void BulletScene::syncProxy(ColliderProxy& proxy) {
    if (!proxy.attached) return;
    Collider& c = *proxy.collider;
    const Transform::WorldMatrix world = c.transform().worldMatrix();
    // Most colliders rest: their pose is only taken apart when their matrix was worked out anew.
    const bool moved = world.version != proxy.placed;
    const WorldPose pose = moved ? WorldPose::of(world.matrix) : WorldPose{};
    if (moved) proxy.scale = pose.scale;
    // The shape is asked for at every sync with the last known scale, so an edited size is noticed
    // even on a collider that did not move. Attaching again reads the pose, layer and rigidbody
    // too, so nothing else is left to do.
    if (c.isTrigger != proxy.trigger || !sameShape(c.shape(proxy.scale), proxy.form)) {
        reattach(proxy);
        return;
    }
    if (c.gameObject().layer != proxy.layer) {
        proxy.layer = c.gameObject().layer;
        if (proxy.object)
            refilter(*proxy.object);
        else if (proxy.body && proxy.body->rigid)
            refilter(*proxy.body->rigid);
    }
    if (!moved) return;
    proxy.placed = world.version;
    // A compound child has no object of its own to place.
    if (!proxy.object) return;
    proxy.object->setWorldTransform(shapePose(c, pose));
    // The object is marked as sleeping, so Bullet does not refresh its bounds by itself.
    world_->updateSingleAabb(proxy.object.get());
}

void BulletScene::step(float dt, const Vec3& gravity) {
    world_->setGravity(bt(gravity));
    for (BodyState* body : simulated_) {
        // Comes after the world's setGravity, which hands its value to the active bodies and would
        // undo the zero for one that does not use gravity.
        body->rigid->setGravity(body->body->useGravity ? bt(gravity) : btVector3(0, 0, 0));
        // The velocity before the solver acts, which describe uses for the speed of an impact.
        body->impactVelocity = vec(body->rigid->getLinearVelocity());
    }
    // With 0 substeps Bullet takes the whole dt as one step, instead of cutting it into fixed ones
    // and interpolating.
    world_->stepSimulation(dt, 0);
    for (BodyState* body : simulated_) {
        const btTransform& pose = body->rigid->getWorldTransform();
        Transform& t = body->body->transform();
        t.setPosition(vec(pose.getOrigin()));
        t.setRotation(quat(pose.getRotation()));
        // Read back from the transform, since the value may change slightly on the way through it.
        // syncBody compares with the same reading and so does not mistake rounding for a move by
        // the game.
        body->position = t.position();
        body->rotation = t.rotation();
    }
}

// ---------------------------------------------------------------- events and queries

Collision BulletScene::describe(Collider& self, Collider& other, const void* manifold) const {
    Collision hit;
    hit.collider = &other;
    hit.gameObject = &other.gameObject();
    hit.rigidbody = other.attachedRigidbody();
    hit.relativeVelocity = impactVelocity(self.attachedRigidbody()) - impactVelocity(hit.rigidbody);
    // The manifold must be one that visitTouches passed on, still unchanged by a later step; it is
    // read without a null test.
    const auto* m = static_cast<const btPersistentManifold*>(manifold);
    for (int j = 0; j < m->getNumContacts(); ++j) {
        const btManifoldPoint& p = m->getContactPoint(j);
        // One manifold can hold contacts of several children of a compound, so the colliders are
        // looked up point by point and points of other pairs are skipped.
        const Collider* a = colliderOf(*m->getBody0(), p.m_index0);
        const Collider* b = colliderOf(*m->getBody1(), p.m_index1);
        // The normal points from body 1 to body 0.
        Vec3 normal = vec(p.m_normalWorldOnB);
        if (a == &self && b == &other) {
        } else if (a == &other && b == &self) {
            // Turned round so that the normal points from other to self in either case. For a ball
            // lying on a floor, the ball's own event gets a normal pointing up.
            normal = -normal;
        } else {
            continue;
        }
        // The point reported is halfway between the two surface points: heights of 0 and -0.02
        // give -0.01.
        hit.contacts.push_back(
            {(vec(p.getPositionWorldOnA()) + vec(p.getPositionWorldOnB())) * 0.5f, normal});
    }
    return hit;
}

Vec3 BulletScene::impactVelocity(const Rigidbody* body) {
    if (!body || !body->state_.get()) return Vec3(0);
    // A body without a rigid body is moved by its transform, so the measured velocity stands in.
    return body->state_->rigid ? body->state_->impactVelocity : body->state_->measuredVelocity;
}

namespace {

struct RayCollector final : btCollisionWorld::RayResultCallback {
    RayCollector(const BulletScene& s, const btVector3& from, const btVector3& to, float length,
                 std::uint32_t mask, QueryTriggers q, bool nearest)
        : scene(s), from(from), to(to), length(length), mask(mask), triggers(q), nearestOnly(nearest) {}

    // A collider the ray would pass over anyway (another layer, or a trigger it ignores) is left
    // out before the shape test, which is most of a short ray's cost; a body of several colliders
    // is tested whole and its colliders are judged one by one below.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const bool alone = object->getUserIndex() == OwnerCollider ||
                           (object->getUserIndex() == OwnerBody &&
                            static_cast<const BodyState*>(object->getUserPointer())->children.size() == 1);
        return !alone || takes(scene.colliderOf(*object, -1));
    }

    bool takes(const Collider* c) const {
        return c && (layerBit(c->gameObject().layer) & mask) &&
               !(c->isTrigger && triggers == QueryTriggers::Ignore);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = scene.colliderOf(*r.m_collisionObject, child);
        if (!takes(c)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit hit;
        hit.collider = c;
        hit.point = vec(from.lerp(to, r.m_hitFraction));
        hit.normal = glm::normalize(vec(normal));
        hit.distance = r.m_hitFraction * length;
        m_collisionObject = r.m_collisionObject;
        if (!nearestOnly) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        // Only the nearest is kept, with no list: a vehicle casts its ray every frame.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    const BulletScene& scene;
    btVector3 from, to;
    float length;
    std::uint32_t mask;
    QueryTriggers triggers;
    bool nearestOnly;
    std::vector<RaycastHit> hits;
    std::optional<RaycastHit> nearest;
};

struct SphereCollector final : btCollisionWorld::ContactResultCallback {
    SphereCollector(const BulletScene& s, const btCollisionObject& probe, std::uint32_t mask, QueryTriggers q)
        : scene(s), probe(probe), mask(mask), triggers(q) {}

    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet also reports pairs with a small gap between them, which do not overlap.
        if (p.getDistance() > 0) return 0;
        // The probe can be on either side of the contact, and the child index has to come from the
        // other side.
        const bool probeIsA = a->getCollisionObject() == &probe;
        const btCollisionObject& other = *(probeIsA ? b : a)->getCollisionObject();
        Collider* c = scene.colliderOf(other, probeIsA ? indexB : indexA);
        if (!c || !(layerBit(c->gameObject().layer) & mask)) return 0;
        if (c->isTrigger && triggers == QueryTriggers::Ignore) return 0;
        found.push_back(c);
        return 0;
    }

    const BulletScene& scene;
    const btCollisionObject& probe;
    std::uint32_t mask;
    QueryTriggers triggers;
    std::vector<Collider*> found;
};

}  // namespace

std::vector<RaycastHit> BulletScene::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                             std::uint32_t layerMask, QueryTriggers triggers) {
    const float length = std::min(maxDistance, LongestRay);
    const float size = glm::length(direction);
    if (!(length > 0) || !(size > 0)) return {};
    const btVector3 from = bt(origin);
    const btVector3 to = bt(origin + direction / size * length);
    RayCollector collector(*this, from, to, length, layerMask, triggers, false);
    world_->rayTest(from, to, collector);
    std::sort(collector.hits.begin(), collector.hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return std::move(collector.hits);
}

std::optional<RaycastHit> BulletScene::raycastNearest(const Vec3& origin, const Vec3& direction,
                                                      float maxDistance, std::uint32_t layerMask,
                                                      QueryTriggers triggers) {
    const float length = std::min(maxDistance, LongestRay);
    const float size = glm::length(direction);
    if (!(length > 0) || !(size > 0)) return std::nullopt;
    const btVector3 from = bt(origin);
    const btVector3 to = bt(origin + direction / size * length);
    RayCollector collector(*this, from, to, length, layerMask, triggers, true);
    world_->rayTest(from, to, collector);
    return collector.nearest;
}

std::vector<Collider*> BulletScene::overlapSphere(const Vec3& centre, float radius, std::uint32_t layerMask,
                                                  QueryTriggers triggers) {
    if (!(radius > 0)) return {};
    probeShape_->setUnscaledRadius(radius);
    probe_->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(centre)));
    SphereCollector collector(*this, *probe_, layerMask, triggers);
    world_->contactTest(probe_.get(), collector);
    std::vector<Collider*> out;
    // Walking order_ gives each collider once and in the order of adding, although found may hold
    // it several times, once per contact point, in whatever order Bullet reported them.
    for (ColliderProxy* p : order_)
        if (std::find(collector.found.begin(), collector.found.end(), p->collider) != collector.found.end())
            out.push_back(p->collider);
    return out;
}

void BulletScene::visitTouches(TouchVisitor visit, void* context) const {
    constexpr float solidSlop = 0.01f;  // resting contacts hover about zero
    btDispatcher& dispatcher = *world_->getDispatcher();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        constexpr int ahead = 8;
        // The manifold eight places ahead is asked for now, so its fields are near when the loop
        // reaches it.
        if (i + ahead < count) prefetchManifold(dispatcher.getManifoldByIndexInternal(i + ahead));
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        // No points: two shapes whose bounds overlap while they do not touch.
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject& a = *m->getBody0();
        const btCollisionObject& b = *m->getBody1();
        // Only a trigger's own object goes without contact response (see attach).
        const bool trigger = !a.hasContactResponse() || !b.hasContactResponse();
        // The visitor is called per contact point, so one pair can come up several times: a box
        // resting on four points may be reported four times. The visitor has to cope with repeats.
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            Collider* ca = colliderOf(a, p.m_index0);
            Collider* cb = colliderOf(b, p.m_index1);
            // A child index that matches no collider, or an object that is neither a body's nor a
            // collider's, gives null and is skipped.
            if (!ca || !cb) continue;
            // A gap of 0.005 still counts as a touch between solids but not with a trigger.
            if (p.getDistance() <= (trigger ? 0.0f : solidSlop))
                visit(context, *ca, *cb, trigger, static_cast<const void*>(m));
        }
    }
}

}  // namespace engine
