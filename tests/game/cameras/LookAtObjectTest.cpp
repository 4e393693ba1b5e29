/*
 * Checks that LookAtObject turns its object towards TargetObject as frames pass, and leaves the
 * rotation alone when no target is set.
 */
#include "game/cameras/LookAtObject.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/StepFrames.h"

namespace {

using engine::Vec3;

// Cosine of the angle between the forward axis and the direction to the target: 1 means dead on.
// The two positions must differ, as a zero vector can't be normalized.
float facing(const engine::GameObject& from, const engine::GameObject& to) {
    return glm::dot(from.transform.forward(),
                    glm::normalize(to.transform.position() - from.transform.position()));
}

TEST(LookAtObject, KeepsFacingItsTargetAsTheTargetMoves) {
    engine::World world;
    engine::GameObject& camera = world.create("Camera");
    engine::GameObject& target = world.create("Target");
    camera.transform.setPosition({1, 2, 3});
    target.transform.setPosition({-4, 0, 8});
    camera.addComponent<game::LookAtObject>().TargetObject = &target;

    // Seen from (1, 2, 3), the later places lie to the side and above, then below and behind.
    const Vec3 places[] = {{-4, 0, 8}, {10, 5, 3}, {1, -6, -2}};
    for (const Vec3& place : places) {
        target.transform.setPosition(place);
        testsupport::stepFrames(world, 1);
        EXPECT_NEAR(facing(camera, target), 1.0f, 1e-5f);
    }
}

TEST(LookAtObject, WithoutATargetKeepsItsRotation) {
    engine::World world;
    engine::GameObject& camera = world.create("Camera");
    // A tilted start makes a reset to identity visible.
    camera.transform.setEulerAngles({10, 20, 0});
    const engine::Quat before = camera.transform.rotation();
    camera.addComponent<game::LookAtObject>();
    testsupport::stepFrames(world, 3);
    EXPECT_EQ(camera.transform.rotation(), before);
}

}  // namespace
