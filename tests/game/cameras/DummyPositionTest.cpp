/*
 * Exercises DummyPosition, which keeps its object at a target's position. Without a rigid body, or
 * with Dummy set, it follows by position alone; with a body it hands over to the target's
 * FixedJoint once and lets physics carry it. The fixture holds the object inactive until a test
 * has added its body and joint, then drive() moves the target and steps the world while gap()
 * measures the lag.
 */
#include "game/cameras/DummyPosition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/ReadComponent.h"
#include "support/StepFrames.h"

namespace {

using engine::Vec3;

class Follower : public testing::Test {
protected:
    Follower() {
        engine::Physics::install(world);
        target.transform.setPosition({3, 4, 5});
        dummyObject.setActive(false);
        dummy = &dummyObject.addComponent<game::DummyPosition>();
        dummy->Target = &target;
    }

    engine::Rigidbody& body(bool kinematic) {
        dummyObject.addComponent<engine::SphereCollider>();
        auto& rb = dummyObject.addComponent<engine::Rigidbody>();
        rb.isKinematic = kinematic;
        return rb;
    }
    // Moves the target a little every frame, as a moving train would.
    void drive(int frames, const Vec3& perFrame) {
        for (int i = 0; i < frames; ++i) {
            // The target moves before the step, so the follower has that same frame to catch up
            // and any lag shows in gap().
            target.transform.setPosition(target.transform.position() + perFrame);
            testsupport::stepFrames(world, 1);
        }
    }
    float gap() const { return glm::distance(dummyObject.transform.position(), target.transform.position()); }

    engine::World world;
    engine::GameObject& target = world.create("Target");
    engine::GameObject& dummyObject = world.create("Dummy");
    game::DummyPosition* dummy = nullptr;
};

TEST_F(Follower, WithoutARigidBodyFollowsTheTargetEveryFrame) {
    dummyObject.setActive(true);
    // A frame with no target motion brings the follower onto the target from its own starting
    // place.
    drive(1, {0, 0, 0});
    EXPECT_FLOAT_EQ(gap(), 0);
    for (int i = 0; i < 5; ++i) {
        drive(1, {0.5f, 0, -0.25f});
        EXPECT_FLOAT_EQ(gap(), 0);
    }
    EXPECT_FALSE(dummy->attached());
}

TEST_F(Follower, WithDummySetOnlyFollowsAndNeverTouchesTheBodyOrTheJoint) {
    auto& joint = target.addComponent<engine::FixedJoint>();
    engine::Rigidbody& rb = body(true);
    dummy->Dummy = true;
    dummyObject.setActive(true);
    drive(10, {0.2f, 0, 0});
    EXPECT_NEAR(gap(), 0, 1e-5f);
    EXPECT_TRUE(rb.isKinematic);
    // The joint and the kinematic body are both there to be used, so an empty connectedBody shows
    // that Dummy alone holds the attachment back.
    EXPECT_FALSE(joint.connectedBody);
    EXPECT_FALSE(dummy->attached());
}

TEST_F(Follower, WithARigidBodyAttachesOnceThroughTheTargetsJointAndRidesWithIt) {
    auto& joint = target.addComponent<engine::FixedJoint>();
    engine::Rigidbody& rb = body(true);
    dummyObject.setActive(true);
    drive(1, {0, 0, 0});
    EXPECT_TRUE(dummy->attached());
    // Attaching has to clear isKinematic, since a kinematic body is not moved by joints.
    EXPECT_FALSE(rb.isKinematic);
    EXPECT_EQ(joint.connectedBody.get(), &rb);
    EXPECT_NEAR(gap(), 0, 1e-5f);

    // Now held by the joint alone: it neither falls nor lags behind the moving target.
    drive(120, {0.05f, 0, 0.02f});
    EXPECT_NEAR(gap(), 0, 1e-4f);
    EXPECT_EQ(world.log().errorCount(), 0u);
}

TEST_F(Follower, ATargetWithoutAJointIsReportedOnceAndStillFollowed) {
    body(true);
    dummyObject.setActive(true);
    drive(30, {0.1f, 0, 0});
    EXPECT_NEAR(gap(), 0, 1e-5f);
    // The missing joint is met on 30 frames but logged once, and following by position goes on
    // regardless.
    EXPECT_EQ(world.log().errorCount(), 1u);
    EXPECT_TRUE(world.log().contains("Dummy (DummyPosition): target Target has no FixedJoint to attach to"))
        << testing::PrintToString(world.log().texts());
}

TEST(DummyPositionData, NeedsATarget) {
    engine::World world;
    auto& dummy = world.create("Dummy").addComponent<game::DummyPosition>();
    EXPECT_THAT(testsupport::readComponent(dummy, engine::Json::object()),
                testing::ElementsAre("Target: must name the object to follow"));
}

}  // namespace
