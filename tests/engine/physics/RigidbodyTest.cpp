/*
 * Steps a small physics scene at 0.02 s a step and checks what Rigidbody makes of gravity, drag,
 * pushes, contacts, kinematic moves and sleep. A test places boxes, sets the body's fields, calls
 * steps and then reads the transform, the velocity or the journal that the probes write. Changes
 * made between steps are mostly seen after the next one, and tests that check an immediate effect
 * read it before stepping. The table tests build a fresh PhysicsScene for each row, so one row's
 * bodies can't touch the next row's.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using namespace physicstest;

namespace {

class Bodies : public testing::Test, public PhysicsScene {
protected:
    // Adds the body to a box that already has its collider and place. Gravity is on unless the
    // test clears useGravity before the first step.
    Rigidbody& dynamicBox(const std::string& name, const Vec3& at) {
        GameObject& o = box(name, at);
        return o.addComponent<Rigidbody>();
    }
};

TEST_F(Bodies, DynamicBodyFallsUnderGravityAndWritesItsTransform) {
    Rigidbody& crate = dynamicBox("Crate", {0, 100, 0});
    Rigidbody& balloon = dynamicBox("Balloon", {5, 100, 0});
    balloon.useGravity = false;
    steps(50);  // one second
    const float fallen = 100 - crate.transform().position().y;
    // The exact fall is 4.905 m, but adding it up step by step differs: with the speed updated
    // before the position, 50 steps give 4.905 * 51 / 50 = 5.003. The tolerance of 0.25 leaves
    // room for that.
    EXPECT_NEAR(fallen, 0.5f * 9.81f, 0.25f);
    EXPECT_NEAR(crate.velocity().y, -9.81f, 0.05f);
    EXPECT_FLOAT_EQ(balloon.transform().position().y, 100);
}

TEST_F(Bodies, DragSlowsABody) {
    Rigidbody& free = dynamicBox("Free", {0, 0, 0});
    Rigidbody& dragged = dynamicBox("Dragged", {0, 0, 10});
    for (Rigidbody* b : {&free, &dragged}) {
        b->useGravity = false;
        b->setVelocity({10, 0, 0});
    }
    dragged.drag = 5;
    steps(10);
    EXPECT_NEAR(free.velocity().x, 10, 1e-3);
    // A decay of 5 per second over 0.2 s would leave about 10 / e = 3.7. The bounds ask for a
    // clear loss without a reversal and don't pin down the damping formula.
    EXPECT_LT(dragged.velocity().x, 5.0f);
    EXPECT_GT(dragged.velocity().x, 0.0f);
}

TEST_F(Bodies, ForceModesScaleByMassOrNot) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step for a vector of 10 on mass 2
    };
    // Force and Acceleration act over the 0.02 s step, Impulse and VelocityChange at once; Force
    // and Impulse divide by the mass. On mass 2 that gives 0.1, 0.2, 5 and 10, so no two modes can
    // be mistaken for each other.
    const Case cases[] = {{ForceMode::Force, 10.0f / 2 * 0.02f},
                          {ForceMode::Acceleration, 10.0f * 0.02f},
                          {ForceMode::Impulse, 10.0f / 2},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        PhysicsScene s;
        GameObject& o = s.box("Puck", {0, 0, 0});
        auto& body = o.addComponent<Rigidbody>();
        body.mass = 2;
        body.useGravity = false;
        body.addForce({10, 0, 0}, c.mode);
        s.steps(1);
        EXPECT_NEAR(body.velocity().x, c.expected, 1e-3) << int(c.mode);
    }
}

TEST_F(Bodies, ExplosionPushesBodiesInReachAway) {
    struct Case {
        const char* name;
        Vec3 at;
        float radius;
        bool pushed;
    };
    // The boxes are one unit wide, so the second one's nearest face is at 5.5, still outside
    // radius 5. A radius of zero means no reach here, not unlimited reach.
    const Case cases[] = {{"beside the blast", {2, 0, 0}, 5, true},
                          {"beyond the radius", {6, 0, 0}, 5, false},
                          {"radius zero", {2, 0, 0}, 0, false}};
    for (const Case& c : cases) {
        PhysicsScene s;
        GameObject& o = s.box("Barrel", c.at);
        auto& body = o.addComponent<Rigidbody>();
        body.useGravity = false;
        body.addExplosionForce(100, {0, 0, 0}, c.radius, 1);
        s.steps(1);
        if (!c.pushed) {
            EXPECT_EQ(body.velocity(), Vec3(0)) << c.name;
            continue;
        }
        EXPECT_GT(body.velocity().x, 0) << c.name << ": away from the blast";
        // The box is level with the blast and gravity is off, so upward speed can only come from
        // the modifier, the last argument.
        EXPECT_GT(body.velocity().y, 0) << c.name << ": lifted by the upward modifier";
        EXPECT_GT(o.transform.position().x, c.at.x) << c.name;
    }
}

TEST_F(Bodies, CollisionEnterReachesBothSidesOnceWithContacts) {
    GameObject& floor = box("Floor", {0, -0.5f, 0});
    // A unit box centred at -0.5 has its top at y = 0, so a crate resting on it has its centre at
    // 0.5.
    floor.transform.localScale = {20, 1, 20};
    probe(floor, "floor");
    Rigidbody& crate = dynamicBox("Crate", {0, 2, 0});
    probe(crate.gameObject(), "crate");
    // The 1.5 m drop takes about 0.55 s of these 2 s. The crate then lies on the floor for many
    // steps, which shows that lasting contact doesn't repeat the event.
    steps(100);
    EXPECT_EQ(journal, (Journal{"floor collide Crate", "crate collide Floor"}));
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f) << "rests on the floor";
    const auto& hits = crate.gameObject().getComponent<EventProbe>()->collisions;
    ASSERT_EQ(hits.size(), 1u);
    // The floor has a collider but no body, so the crate's record names only the collider. The
    // floor's own record below does name the crate's body.
    EXPECT_EQ(hits[0].rigidbody, nullptr);
    EXPECT_EQ(hits[0].collider, floor.getComponent<Collider>());
    EXPECT_LT(hits[0].relativeVelocity.y, -1.0f) << "the crate was falling";
    ASSERT_FALSE(hits[0].contacts.empty());
    EXPECT_NEAR(hits[0].contacts[0].normal.y, 1, 1e-3) << "from the floor towards the crate";
    const auto& floorHits = floor.getComponent<EventProbe>()->collisions;
    ASSERT_EQ(floorHits.size(), 1u);
    EXPECT_EQ(floorHits[0].rigidbody, &crate);
    // The normal is given from the receiver's point of view: it points from the other object
    // towards the one being told, so the two sides get opposite signs.
    EXPECT_NEAR(floorHits[0].contacts[0].normal.y, -1, 1e-3);
}

TEST_F(Bodies, KinematicBodiesMovedIntoEachOtherCollideButNotWithABodilessCollider) {
    GameObject& train = kinematicBox("Train", {0, 0, 0});
    GameObject& car = kinematicBox("Car", {5, 0, 0});
    box("Platform", {0, 0, -5});
    probe(train, "train");
    steps(2);
    // Centres 0.5 apart make the unit boxes overlap, and this is the one collision the journal
    // should hold.
    car.transform.setPosition({0.5f, 0, 0});
    steps(2);
    car.transform.setPosition({5, 0, 0});
    // The train now overlaps the platform by half a metre while the car is moved clear. The
    // platform has no Rigidbody, so this overlap must add no line.
    train.transform.setPosition({0, 0, -4.5f});
    steps(2);
    EXPECT_EQ(journal, (Journal{"train collide Car"})) << "a standing collider is no crash";
}

TEST_F(Bodies, ChildCollidersShapeTheBody) {
    GameObject& cart = world.create("Cart");
    cart.transform.setPosition({0, 3, 0});
    auto& body = cart.addComponent<Rigidbody>();
    // The position is in world space, so the wheel hangs one metre under the cart. It touches the
    // floor with its centre at 0.5, which leaves the cart at 1.5.
    box("Wheel", {0, 2, 0}, false, &cart);  // a metre below the body's origin
    GameObject& floor = box("Floor", {0, -0.5f, 0});
    floor.transform.localScale = {20, 1, 20};
    probe(cart, "cart");
    steps(100);
    EXPECT_NEAR(cart.transform.position().y, 1.5f, 0.05f) << "the wheel stands on the floor";
    EXPECT_EQ(journal, (Journal{"cart collide Floor"}));
    // The collider sits on the child, yet it belongs to the body found on its parent.
    EXPECT_EQ(cart.findChild("Wheel")->getComponent<Collider>()->attachedRigidbody(), &body);
}

TEST_F(Bodies, KinematicBodyIsMovedByTheGameAndReportsItsSpeed) {
    GameObject& cart = kinematicBox("Cart", {0, 0, 0});
    auto& body = *cart.getComponent<Rigidbody>();
    steps(1);
    // Only sets a target: the transform stays put until the next step carries the body there. The
    // speed follows from the distance, 1 m / 0.02 s = 50 m/s, and falls back to zero in steps
    // without a new target.
    body.movePosition({1, 0, 0});
    EXPECT_EQ(cart.transform.position().x, 0) << "moves with the step";
    steps(1);
    EXPECT_EQ(cart.transform.position().x, 1);
    EXPECT_NEAR(body.velocity().x, 50, 1e-3) << "a metre in one 0.02 s step";
    steps(3);
    EXPECT_EQ(cart.transform.position(), Vec3(1, 0, 0)) << "no gravity on a kinematic body";
    EXPECT_EQ(body.velocity(), Vec3(0));
}

TEST_F(Bodies, KinematicSwitchedOffAtRunTimeStartsFalling) {
    GameObject& cart = kinematicBox("Cart", {0, 10, 0});
    auto& body = *cart.getComponent<Rigidbody>();
    steps(5);
    EXPECT_EQ(cart.transform.position().y, 10);
    body.isKinematic = false;
    // Half a second of falling is about 1.2 m, enough to pass below 9.
    steps(25);
    EXPECT_LT(cart.transform.position().y, 9.0f);
    // The cart is falling at nearly 5 m/s here. Turning kinematic must drop that motion at once,
    // hence the exact comparison after five more steps.
    body.isKinematic = true;
    const float held = cart.transform.position().y;
    steps(5);
    EXPECT_EQ(cart.transform.position().y, held);
}

// Until the cart is freed nothing in the world is simulated, and Bullet's own walks are skipped;
// the freed cart must still land on the floor and rest on it.
TEST_F(Bodies, ABodyFreedAmongRestingCollidersLandsAndRestsOnOne) {
    GameObject& floor = box("Floor", {0, -0.5f, 0});
    floor.transform.localScale = {20, 1, 20};
    GameObject& cart = kinematicBox("Cart", {0, 2, 0});
    auto& body = *cart.getComponent<Rigidbody>();
    steps(10);
    body.isKinematic = false;
    // Landing takes about 0.55 s of these 3 s; the rest is time to settle, so the speed can be
    // checked against zero.
    steps(150);
    EXPECT_NEAR(cart.transform.position().y, 0.5f, 0.05f);
    EXPECT_NEAR(body.velocity().y, 0, 0.05f);
}

TEST_F(Bodies, BodyFreedThisFrameTakesAPushAtOnce) {
    GameObject& cart = kinematicBox("Cart", {0, 10, 0});
    auto& body = *cart.getComponent<Rigidbody>();
    body.useGravity = false;
    steps(1);
    body.isKinematic = false;
    // No step lies between the switch and the push, so the body must already count as dynamic when
    // addForce is called. The push shows in velocity at once and moves the cart 3 * 0.02 = 0.06 m
    // in the next step.
    body.addForce({3, 0, 0}, ForceMode::VelocityChange);
    EXPECT_EQ(body.velocity(), Vec3(3, 0, 0));
    steps(1);
    EXPECT_NEAR(cart.transform.position().x, 0.06f, 1e-4);
}

TEST_F(Bodies, TeleportedDynamicBodyStartsFromItsNewPlace) {
    Rigidbody& crate = dynamicBox("Crate", {0, 10, 0});
    crate.useGravity = false;
    steps(1);
    // The simulation must take over the place written by the game before it moves the body. If it
    // kept its own, x would end near 0.02 and not at 5 + 0.02.
    crate.transform().setPosition({5, 0, 0});
    crate.setVelocity({1, 0, 0});
    steps(1);
    EXPECT_NEAR(crate.transform().position().x, 5.02f, 1e-3);
}

TEST_F(Bodies, FrozenRotationStaysUpright) {
    Rigidbody& spun = dynamicBox("Spun", {0, 0, 0});
    Rigidbody& frozen = dynamicBox("Frozen", {5, 0, 0});
    frozen.freezeRotation = true;
    for (Rigidbody* b : {&spun, &frozen}) {
        b->useGravity = false;
        b->setAngularVelocity({0, 3, 0});
    }
    steps(5);
    // The lower bound leaves room for some angular damping; the free body only has to keep
    // turning.
    EXPECT_GT(glm::length(spun.angularVelocity()), 1.0f);
    EXPECT_EQ(frozen.angularVelocity(), Vec3(0));
}

TEST_F(Bodies, SleepingBodyHoldsStill) {
    Rigidbody& crate = dynamicBox("Crate", {0, 10, 0});
    steps(2);
    // After two steps the crate is already falling, so sleep has to stop a moving body and keep
    // gravity from acting on it.
    crate.sleep();
    EXPECT_TRUE(crate.isSleeping());
    const float y = crate.transform().position().y;
    steps(5);
    EXPECT_EQ(crate.transform().position().y, y);
    // A push wakes the body by itself, with no step needed.
    crate.addForce({0, 1, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(crate.isSleeping());
}

TEST_F(Bodies, DisabledBodyLeavesItsCollidersUnmoving) {
    Rigidbody& crate = dynamicBox("Crate", {0, 10, 0});
    crate.setEnabled(false);
    steps(10);
    EXPECT_EQ(crate.transform().position().y, 10);
    // With its body disabled, the collider reports no attached body but stays in the world: the
    // ray from y = 20 still hits the box at 10.
    EXPECT_EQ(crate.gameObject().getComponent<Collider>()->attachedRigidbody(), nullptr);
    ASSERT_TRUE(physics.raycast({0, 20, 0}, {0, -1, 0}));
}

}  // namespace
