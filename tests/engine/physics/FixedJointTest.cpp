/*
 * Checks that a FixedJoint on one object carries a separate rigid body along with it. The fixture
 * puts an anchor at (0, 5, 0) and a body 2 units to its right, with the joint still unconnected.
 * The welding tests then name the body, move the anchor's transform with a fixed step after each
 * move, and read the body's pose or velocity back.
 */
#include "engine/physics/FixedJoint.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/StepFrames.h"

namespace {

using engine::Vec3;

class Weld : public testing::Test {
protected:
    Weld() {
        engine::Physics::install(world);
        anchor.transform.setPosition({0, 5, 0});
        welded.transform.setPosition({2, 5, 0});
        welded.addComponent<engine::SphereCollider>();
        body = &welded.addComponent<engine::Rigidbody>();
        joint = &anchor.addComponent<engine::FixedJoint>();
    }
    void steps(int n) { testsupport::stepFrames(world, n, engine::Time::fixedDeltaTime); }
    // Where the welded body belongs for the anchor's present pose: 2 units along the anchor's right.
    Vec3 expected() const { return anchor.transform.position() + anchor.transform.right() * 2.0f; }

    // The world has to be declared first, because the two references below are initialised from
    // it.
    engine::World world;
    engine::GameObject& anchor = world.create("Anchor");
    engine::GameObject& welded = world.create("Welded");
    engine::Rigidbody* body = nullptr;
    engine::FixedJoint* joint = nullptr;
};

TEST_F(Weld, AnUnconnectedBodyFallsFreely) {
    // 25 steps of 0.02 s make half a second, a fall of about 1.2 units, so y ends near 3.8.
    steps(25);
    EXPECT_LT(welded.transform.position().y, 4.0f);
}

TEST_F(Weld, HoldsTheBodyAtItsConnectedOffsetWhileTheAnchorMovesAndTurns) {
    joint->connect(*body);
    for (int i = 0; i < 90; ++i) {
        anchor.transform.setPosition(anchor.transform.position() + Vec3(0.03f, 0, 0.01f));
        anchor.transform.rotate({0, 1, 0});
        steps(1);
    }
    EXPECT_NEAR(glm::distance(welded.transform.position(), expected()), 0, 1e-4f);
    const engine::Quat relative = glm::inverse(anchor.transform.rotation()) * welded.transform.rotation();
    // A quaternion and its negative are the same turn, so no relative rotation shows as a w of 1
    // or -1.
    EXPECT_NEAR(std::abs(relative.w), 1, 1e-3f);
}

TEST_F(Weld, TheBodyMovesWithTheAnchorsVelocitySoContactsSeeItMove) {
    joint->connect(*body);
    for (int i = 0; i < 10; ++i) {
        anchor.transform.setPosition(anchor.transform.position() + Vec3(0.03f, 0, -0.01f));
        steps(1);
    }
    // 0.03 units in a 0.02 s step is 1.5 units a second; -0.01 gives -0.5.
    EXPECT_NEAR(body->velocity().x, 1.5f, 0.01f);
    EXPECT_NEAR(body->velocity().z, -0.5f, 0.01f);
}

TEST_F(Weld, ABodyNamedInSceneDataIsWeldedWhereItIsWhenTheJointFirstRuns) {
    joint->connectedBody = body;
    // This step must run before the anchor moves, since the joint takes its offset from where the
    // body stands then.
    steps(1);
    for (int i = 0; i < 50; ++i) {
        anchor.transform.setPosition(anchor.transform.position() + Vec3(0, 0, 0.05f));
        steps(1);
    }
    EXPECT_NEAR(glm::distance(welded.transform.position(), expected()), 0, 1e-4f);
}

}  // namespace
