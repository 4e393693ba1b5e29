/*
 * Mirrors the engine's 2D colliders and rigidbodies in a Box2D world and brings poses, touches and
 * query results back. Adding a component creates its proxy or body state, and each fixture carries
 * its proxy's address as user data, which is how a Box2D result finds its collider again. A frame
 * runs in order: sync copies transforms and fields into Box2D, step simulates and writes dynamic
 * poses back, then visitTouches reports pairs. Step does not sync by itself, so changes made by
 * the game count only once sync has run. The queries share lists owned by the scene, so a result
 * lasts only until the next query.
 */
#include "engine/physics/Box2DScene.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Pose2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Caps a ray, so an infinite distance still gives a finite end point.
constexpr float LongestRay = 1.0e5f;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

b2Vec2 b2(const Vec2& v) {
    return {v.x, v.y};
}
Vec2 vec(const b2Vec2& v) {
    return {v.x, v.y};
}

b2BodyType b2Type(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// The tolerance absorbs the rounding of a pose that went through a transform and back; an exact
// test would take that for a move by the game.
bool near(const Vec2& a, const Vec2& b) {
    return glm::length(a - b) <= 1e-5f;
}
bool near(float a, float b) {
    return std::abs(a - b) <= 1e-5f;
}

// Trigger overlaps are worked out by the scene itself for every pair (visitTouches), so Box2D is
// kept from making contacts with a trigger: it would only find them for pairs with a dynamic body,
// and nothing reads them.
class SolidContacts final : public b2ContactFilter {
public:
    // The base class call keeps Box2D's own category, mask and group rules for solid pairs.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !a->IsSensor() && !b->IsSensor() && b2ContactFilter::ShouldCollide(a, b);
    }
};

// The world keeps only a pointer to its filter, so the filter must outlive every world. It has no
// state, so all scenes can share one.
SolidContacts solidContacts;

}  // namespace

// True while the existing fixture can stay; syncProxy rebuilds it otherwise. The engine:: prefix
// is needed because this member's name hides the free functions.
bool FixtureForm::near(const FixtureForm& other) const {
    return shape == other.shape && trigger == other.trigger && engine::near(centre, other.centre) &&
           engine::near(angle, other.angle);
}

Box2DScene::Box2DScene() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    world_->SetContactFilter(&solidContacts);
}

// Defined here because the header only forward-declares b2World, and unique_ptr needs the full
// type to delete it.
Box2DScene::~Box2DScene() = default;

Collider2D* Box2DScene::colliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2DProxy*>(fixture.GetUserData().pointer)->collider;
}

// ---------------------------------------------------------------- membership

FixtureForm Box2DScene::formOf(Collider2DProxy& proxy, Body2DState* body) {
    const Collider2D& c = *proxy.collider;
    const Pose2D& pose = proxy.pose.of(c.transform());
    FixtureForm form;
    form.shape = c.shape(pose.scale);
    form.trigger = c.isTrigger;
    // A collider on its own body, or on the rigidbody's own object, shares the body's frame, so
    // its angle stays 0 and only the offset is scaled: offset (1, 0) at scale (2, 2) gives centre
    // (2, 0).
    if (!body || &body->body->gameObject() == &c.gameObject()) {
        form.centre = c.offset * pose.scale;
        return form;
    }
    // On a child of the body's object: where it sits in the body's frame.
    const Pose2D& owner = body->pose.of(body->body->transform());
    // Takes the world centre relative to the body and turns it back by the body's angle. With the
    // body at (1, 0) turned 90 degrees and the centre at (1, 2), d is (0, 2) and the result is (2,
    // 0).
    const Vec2 d = pose.apply(c.offset) - owner.position;
    const float cs = std::cos(-owner.angle), sn = std::sin(-owner.angle);
    form.centre = {cs * d.x - sn * d.y, sn * d.x + cs * d.y};
    form.angle = pose.angle - owner.angle;
    return form;
}

void Box2DScene::makeFixture(Collider2DProxy& proxy, b2Body& on) {
    const FixtureForm& f = proxy.form;
    // Both shapes live on the stack, as the definition only points at one of them; CreateFixture
    // makes its own copy before they go out of scope.
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (f.shape.kind == ColliderShape2D::Kind::Circle) {
        circle.m_radius = std::max(f.shape.radius, b2_linearSlop);
        circle.m_p = b2(f.centre);
        def.shape = &circle;
    } else {
        // Box2D refuses degenerate polygons.
        const Vec2 half = glm::max(f.shape.halfExtents, Vec2(b2_linearSlop));
        box.SetAsBox(half.x, half.y, b2(f.centre), f.angle);
        def.shape = &box;
    }
    // With equal density the fixtures of a body weigh in by area; updateMass then scales the total
    // to the mass the rigidbody asks for.
    def.density = 1;
    def.isSensor = f.trigger;
    // The proxy is held by a unique_ptr, so this address stays good when the map rehashes.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&proxy);
    proxy.fixture = on.CreateFixture(&def);
}

// Adding a collider twice does nothing. The map owns the proxy, while order_ gives the passes a
// fixed order, that of adding.
void Box2DScene::add(Collider2D& collider) {
    if (proxies_.count(&collider)) return;
    auto owned = std::make_unique<Collider2DProxy>();
    Collider2DProxy& proxy = *owned;
    proxy.collider = &collider;
    proxies_.emplace(&collider, std::move(owned));
    order_.push_back(&proxy);
    // An area query can find every fixture; room for that is made as colliders come, not in a step.
    if (found_.capacity() < order_.size()) {
        // Doubling keeps this rare: the first collider asks for room for 2, the third for 6. The
        // touch lists get a starting size, not a limit, and may still grow during a pass.
        found_.reserve(order_.size() * 2);
        at_.reserve(order_.size() * 2);
        touchedBefore_.reserve(order_.size() * 8);
        touchedNow_.reserve(order_.size() * 8);
    }
    attach(proxy);
}

void Box2DScene::remove(Collider2D& collider) {
    auto it = proxies_.find(&collider);
    if (it == proxies_.end()) return;
    detach(*it->second);
    std::erase(order_, it->second.get());
    proxies_.erase(it);
}

// Gives the collider a fixture on its rigidbody, or on a static body of its own. A rigidbody that
// has no state in the scene counts as none. The proxy must be detached beforehand, since the old
// pointers are overwritten here.
void Box2DScene::attach(Collider2DProxy& proxy) {
    Collider2D& c = *proxy.collider;
    Rigidbody2D* owner = c.attachedRigidbody();
    proxy.body = owner ? owner->state_.get() : nullptr;
    proxy.form = formOf(proxy, proxy.body);
    // Forces the next overlap pass to test this fixture. Box2D may reuse the address of a
    // destroyed fixture that is still in the last pass's list, and the old answer must not be
    // taken for the new one.
    proxy.placed = false;
    if (proxy.body) {
        makeFixture(proxy, *proxy.body->b2);
        updateMass(*proxy.body);
        return;
    }
    const Pose2D pose = proxy.pose.of(c.transform());
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = b2(pose.position);
    def.angle = pose.angle;
    proxy.ownBody = world_->CreateBody(&def);
    proxy.placedPosition = pose.position;
    proxy.placedAngle = pose.angle;
    makeFixture(proxy, *proxy.ownBody);
}

void Box2DScene::detach(Collider2DProxy& proxy) {
    if (proxy.ownBody) {
        // Destroying the body destroys its fixture too. On a shared body only this collider's
        // fixture goes, and the mass is spread over what is left.
        world_->DestroyBody(proxy.ownBody);
    } else if (proxy.body && proxy.fixture) {
        proxy.body->b2->DestroyFixture(proxy.fixture);
        updateMass(*proxy.body);
    }
    proxy.ownBody = nullptr;
    proxy.fixture = nullptr;
    proxy.body = nullptr;
}

void Box2DScene::updateMass(Body2DState& body) {
    b2Body& b = *body.b2;
    // Keeps the mass as asked for, before the lower limit below, so that refresh sees no
    // difference until the field really changes. It is recorded for non-dynamic bodies too;
    // refresh comes back here when one turns dynamic.
    body.mass = body.body->mass;
    if (b.GetType() != b2_dynamicBody) return;
    b.ResetMassData();
    b2MassData data;
    b.GetMassData(&data);
    const float mass = std::max(body.mass, 1e-4f);
    // The fixtures give mass and inertia at density 1, and inertia grows in proportion to mass. A
    // 2 by 1 box has mass 2, so for a wanted mass of 10 its inertia is multiplied by 5; the centre
    // of mass stays.
    if (data.mass > 0) {
        data.I *= mass / data.mass;
    } else {
        data.center = b2Vec2(0, 0);
        data.I = mass / 6;  // a unit square, for a body with no shape yet
    }
    data.mass = mass;
    b.SetMassData(&data);
}

std::vector<Collider2DProxy*> Box2DScene::proxiesOf(const Body2DState& body) const {
    std::vector<Collider2DProxy*> out;
    for (Collider2DProxy* p : order_)
        if (p->body == &body) out.push_back(p);
    return out;
}

void Box2DScene::add(Rigidbody2D& r) {
    if (r.state_.get()) return;
    auto owned = std::make_unique<Body2DState>();
    Body2DState& body = *owned;
    const Pose2D pose = Pose2D::of(r.transform());
    body.body = &r;
    body.type = r.bodyType;
    body.position = pose.position;
    body.angle = pose.angle;
    b2BodyDef def;
    def.type = b2Type(r.bodyType);
    def.position = b2(pose.position);
    def.angle = pose.angle;
    body.b2 = world_->CreateBody(&def);
    // Must be set before the loop below, because attach finds the body through it.
    r.state_ = &body;
    bodies_.push_back(std::move(owned));
    updateMass(body);
    // Colliders that came earlier may sit on a static body of their own or on an outer rigidbody;
    // they move over here. Those below a nested rigidbody stay with that one, and those not yet in
    // the scene attach when they are added.
    for (Collider2D* c : r.gameObject().getComponentsInChildren<Collider2D>()) {
        auto it = proxies_.find(c);
        if (it != proxies_.end() && c->attachedRigidbody() == &r) {
            detach(*it->second);
            attach(*it->second);
        }
    }
}

void Box2DScene::remove(Rigidbody2D& r) {
    Body2DState* body = r.state_.get();
    if (!body) return;
    // Collected first, because detach clears the link to the body that proxiesOf searches by. The
    // order below matters as well: fixtures go before their body, and the state is cleared before
    // attach, which would otherwise put them back on the destroyed body.
    const std::vector<Collider2DProxy*> members = proxiesOf(*body);
    for (Collider2DProxy* p : members) detach(*p);
    world_->DestroyBody(body->b2);
    r.state_ = nullptr;
    std::erase_if(bodies_, [body](const auto& b) { return b.get() == body; });
    for (Collider2DProxy* p : members) attach(*p);
}

// ---------------------------------------------------------------- stepping

void Box2DScene::sync() {
    for (auto& body : bodies_) syncBody(*body);
    for (Collider2DProxy* p : order_) syncProxy(*p);
}

void Box2DScene::refresh(Body2DState& body) {
    const Rigidbody2D& r = *body.body;
    if (r.bodyType != body.type) {
        body.type = r.bodyType;
        // SetType recomputes the mass from the fixtures' density, so the wanted mass has to be set
        // again after it.
        body.b2->SetType(b2Type(r.bodyType));
        updateMass(body);
    }
    if (r.mass != body.mass) updateMass(body);
}

void Box2DScene::syncBody(Body2DState& body) {
    Rigidbody2D& r = *body.body;
    b2Body& b = *body.b2;
    refresh(body);
    // Compared with the pose of the last sync or write-back, not with Box2D's current one, so
    // motion from the simulation is not mistaken for a move by the game.
    const Pose2D& pose = body.pose.of(r.transform());
    // Moved by the game (any kind of body): take the new pose as it is.
    if (!near(pose.position, body.position) || !near(pose.angle, body.angle)) {
        b.SetTransform(b2(pose.position), pose.angle);
        // A sleeping body is not simulated and would hang at its new place.
        b.SetAwake(true);
        body.position = pose.position;
        body.angle = pose.angle;
    }
    b.SetGravityScale(r.gravityScale);
    // Negative damping would speed the body up, so it counts as none.
    b.SetLinearDamping(std::max(0.0f, r.linearDrag));
    b.SetAngularDamping(std::max(0.0f, r.angularDrag));
    if (b.IsFixedRotation() != r.freezeRotation) b.SetFixedRotation(r.freezeRotation);
}

void Box2DScene::syncProxy(Collider2DProxy& proxy) {
    Collider2D& c = *proxy.collider;
    // For a collider on a rigidbody the form includes its place in the body's frame, so a child
    // moved relative to its body is rebuilt here. For one with its own body, a plain move leaves
    // the form alone and is handled below.
    if (!formOf(proxy, proxy.body).near(proxy.form)) {
        detach(proxy);
        attach(proxy);
        return;
    }
    if (!proxy.ownBody) return;
    const Pose2D& pose = proxy.pose.of(c.transform());
    if (near(pose.position, proxy.placedPosition) && near(pose.angle, proxy.placedAngle)) return;
    proxy.ownBody->SetTransform(b2(pose.position), pose.angle);
    proxy.placedPosition = pose.position;
    proxy.placedAngle = pose.angle;
}

void Box2DScene::step(float dt, const Vec2& gravity) {
    world_->SetGravity(b2(gravity));
    // Saved before the solver changes it: a ball that lands at -5 may be at rest after the step,
    // yet describe should report the -5.
    for (auto& body : bodies_) body->impactVelocity = vec(body->b2->GetLinearVelocity());
    world_->Step(dt, VelocityIterations, PositionIterations);
    for (auto& body : bodies_) {
        if (body->type != RigidbodyType2D::Dynamic) continue;
        Transform& t = body->body->transform();
        const b2Vec2 p = body->b2->GetPosition();
        // Box2D has no depth, so the object keeps its z.
        t.setPosition({p.x, p.y, t.position().z});
        t.setRotation(glm::angleAxis(body->b2->GetAngle(), Vec3(0, 0, 1)));
        // Reads the pose back from the transform rather than from Box2D, whose angle keeps growing
        // past a full turn while a rotation cannot hold turns. The next sync then compares like
        // with like.
        const Pose2D written = Pose2D::of(t);
        body->position = written.position;
        body->angle = written.angle;
    }
}

// ---------------------------------------------------------------- events and queries

Collision2D Box2DScene::describe(Collider2D& self, Collider2D& other) const {
    // A collider without a rigidbody in the scene counts as still. The result is self minus other:
    // (3, 0) against (-1, 0) gives (4, 0).
    const auto velocity = [](const Rigidbody2D* r) {
        return r && r->state_.get() ? r->state_->impactVelocity : Vec2(0);
    };
    Collision2D hit;
    hit.collider = &other;
    hit.gameObject = &other.gameObject();
    hit.rigidbody = other.attachedRigidbody();
    hit.relativeVelocity = velocity(self.attachedRigidbody()) - velocity(hit.rigidbody);
    return hit;
}

const std::vector<b2Fixture*>& Box2DScene::fixturesIn(const b2AABB& box) {
    struct Query final : b2QueryCallback {
        std::vector<b2Fixture*>* out;
        bool ReportFixture(b2Fixture* f) override {
            out->push_back(f);
            // Returning true keeps the query going to the next fixture.
            return true;
        }
    } query;
    found_.clear();
    query.out = &found_;
    world_->QueryAABB(&query, box);
    return found_;
}

std::vector<Collider2D*>& Box2DScene::collidersAt(const Vec2& point, std::uint32_t layerMask) {
    b2AABB box;
    // The tiny box only narrows the candidates, since Box2D compares bounds that are wider than
    // the shapes; overlapPoint decides.
    box.lowerBound = b2(point - Vec2(b2_linearSlop));
    box.upperBound = b2(point + Vec2(b2_linearSlop));
    at_.clear();
    for (b2Fixture* f : fixturesIn(box)) {
        Collider2D* c = colliderOf(*f);
        if ((layerBit(c->gameObject().layer) & layerMask) && c->overlapPoint(point)) at_.push_back(c);
    }
    return at_;
}

std::optional<RaycastHit2D> Box2DScene::raycast(const Vec2& origin, const Vec2& direction, float distance,
                                                std::uint32_t layerMask) {
    const float length = std::min(distance, LongestRay);
    const float size = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!(length > 0) || !(size > 0)) return std::nullopt;
    // Direction need not be unit length: from the origin, (3, 4) with distance 10 has size 5 and
    // ends at (6, 8).
    const Vec2 to = origin + direction / size * length;
    struct Nearest final : b2RayCastCallback {
        std::uint32_t mask = AllLayers;
        std::optional<RaycastHit2D> hit;
        // Fractions along the ray run from 0 to 1, so the first hit always beats this start value.
        float fraction = 2;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float at) override {
            Collider2D* c = colliderOf(*f);
            if (!(layerBit(c->gameObject().layer) & mask)) return -1;  // look past it
            if (at < fraction) {
                fraction = at;
                hit = RaycastHit2D{c, vec(point), vec(normal), 0};
            }
            // Shortens the ray to this hit, so Box2D passes over fixtures farther away. They
            // arrive in no set order, hence the comparison above.
            return at;
        }
    } nearest;
    nearest.mask = layerMask;
    world_->RayCast(&nearest, b2(origin), b2(to));
    // A fraction of 0.25 on a ray of length 10 is a distance of 2.5.
    if (nearest.hit) nearest.hit->distance = nearest.fraction * length;
    return nearest.hit;
}

// ---------------------------------------------------------------- driving a body

namespace {
// Angles are degrees in the engine and radians in Box2D.
constexpr float radiansPerDegree = glm::pi<float>() / 180;

// The Box2D body, when it is dynamic.
b2Body* pushable(Body2DState& body) {
    Box2DScene::refresh(body);
    return body.type == RigidbodyType2D::Dynamic ? body.b2 : nullptr;
}
}  // namespace

Vec2 Box2DScene::velocity(const Body2DState& body) {
    return vec(body.b2->GetLinearVelocity());
}

void Box2DScene::setVelocity(Body2DState& body, const Vec2& v) {
    body.b2->SetLinearVelocity(b2(v));
}

float Box2DScene::angularVelocity(const Body2DState& body) {
    return body.b2->GetAngularVelocity() / radiansPerDegree;
}

void Box2DScene::setAngularVelocity(Body2DState& body, float degreesPerSecond) {
    body.b2->SetAngularVelocity(degreesPerSecond * radiansPerDegree);
}

// A force acts over the next step and adds up with others until then; an impulse changes the
// velocity at once, so 10 on a mass of 2 adds 5. Other body types ignore both.
void Box2DScene::addForce(Body2DState& body, const Vec2& force, ForceMode2D mode) {
    b2Body* b = pushable(body);
    if (!b) return;
    if (mode == ForceMode2D::Force)
        b->ApplyForceToCenter(b2(force), true);
    else
        b->ApplyLinearImpulseToCenter(b2(force), true);
}

// The torque is scaled so that the response comes out in degrees: with an inertia of 1, a torque
// of 180 gives 180 degrees per second squared.
void Box2DScene::addTorque(Body2DState& body, float torque, ForceMode2D mode) {
    b2Body* b = pushable(body);
    if (!b) return;
    if (mode == ForceMode2D::Force)
        b->ApplyTorque(torque * radiansPerDegree, true);
    else
        b->ApplyAngularImpulse(torque * radiansPerDegree, true);
}

// ---------------------------------------------------------------- touches

namespace {

Collider2DProxy& proxyOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2DProxy*>(fixture.GetUserData().pointer);
}

}  // namespace

void Box2DScene::markMoved() {
    for (Collider2DProxy* p : order_) {
        if (!p->fixture) continue;
        const b2Transform& t = p->fixture->GetBody()->GetTransform();
        const float at[4] = {t.p.x, t.p.y, t.q.s, t.q.c};
        // Compared bit for bit, without tolerance: the slightest motion could start or end a
        // touch, and a needless hit here costs only a shape test. A changed shape counts too,
        // because attach clears placed.
        p->moved = !p->placed || std::memcmp(at, p->testedAt, sizeof at) != 0;
        std::memcpy(p->testedAt, at, sizeof at);
        p->placed = true;
    }
}

template <class F>
void Box2DScene::overlapsOf(Collider2DProxy& proxy, F&& visit) {
    b2Fixture& trigger = *proxy.fixture;
    // This trigger's run in the last pass's list. These iterators hold throughout, as only
    // touchedNow_ grows here; the new run is kept as an index because that list may reallocate.
    const auto before = touchedBefore_.begin() + static_cast<std::ptrdiff_t>(proxy.touchedFrom);
    const auto beforeEnd = before + static_cast<std::ptrdiff_t>(proxy.touchedCount);
    const std::size_t from = touchedNow_.size();
    for (b2Fixture* other : fixturesIn(trigger.GetAABB(0))) {
        if (other == &trigger || other->GetBody() == trigger.GetBody()) continue;
        // A pair of triggers is found from both ends; once is enough.
        if (other->IsSensor() && other < &trigger) continue;
        // Neither moved: the shapes meet as they did at the last pass, when the pair was tested.
        const bool touches =
            !proxy.moved && !proxyOf(*other).moved
                ? std::find(before, beforeEnd, other) != beforeEnd
                : b2TestOverlap(trigger.GetShape(), 0, other->GetShape(), 0,
                                trigger.GetBody()->GetTransform(), other->GetBody()->GetTransform());
        if (!touches) continue;
        touchedNow_.push_back(other);
        visit(*other);
    }
    proxy.touchedFrom = from;
    proxy.touchedCount = touchedNow_.size() - from;
}

void Box2DScene::visitTouches(TouchVisitor visit, void* context) {
    // All flags must be set before the first pair is tested, since a pair reads those of both its
    // fixtures. The visitor must not call collidersAt or add or remove components: the pass is
    // walking the list that such a query refills.
    markMoved();
    touchedNow_.clear();
    for (Collider2DProxy* p : order_) {
        if (!p->fixture || !p->form.trigger) continue;
        overlapsOf(*p, [&](b2Fixture& other) { visit(context, *p->collider, *colliderOf(other), true); });
    }
    // From here each trigger's run refers to touchedBefore_, ready for the next pass; the older
    // list is cleared then and keeps its memory.
    std::swap(touchedBefore_, touchedNow_);
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        // Box2D holds a contact as soon as two bounding boxes overlap, so the shapes may still be
        // apart.
        if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        visit(context, *colliderOf(*c->GetFixtureA()), *colliderOf(*c->GetFixtureB()), false);
    }
}

}  // namespace engine
