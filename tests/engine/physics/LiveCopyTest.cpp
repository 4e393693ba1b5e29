// Copies of live bodies and colliders (a template instantiated from a running object) join the
// physics world on their own; destroying them leaves the original simulated.

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

class LiveCopy : public physicstest::PhysicsScene, public testing::Test {};

}  // namespace

TEST_F(LiveCopy, ACopiedBodyFallsOnItsOwnAndTheOriginalFallsOnAfterTheCopyIsGone) {
    GameObject& crate = box("Crate", {0, 100, 0});
    Rigidbody& original = crate.addComponent<Rigidbody>();
    original.mass = 3;
    steps(25);
    const Vec3 speedBefore = original.velocity();
    ASSERT_LT(speedBefore.y, -4.0f);

    GameObject& copyObject = world.instantiate(crate);
    copyObject.transform.setPosition({20, 100, 0});  // clear of the original
    Rigidbody& copy = *copyObject.getComponent<Rigidbody>();
    EXPECT_EQ(copy.mass, 3);
    // Until its first step the copy is a body of its own that has not moved yet.
    EXPECT_EQ(copy.velocity().y, 0);
    steps(10);
    EXPECT_LT(copy.velocity().y, -1.0f);
    EXPECT_GT(copy.velocity().y, 0.5f * original.velocity().y);

    world.destroy(copyObject);
    steps(1);
    const float y = crate.transform.position().y;
    steps(10);
    EXPECT_LT(crate.transform.position().y, y - 1.0f);
    EXPECT_NEAR(original.velocity().y, speedBefore.y - 9.81f * 21 * Time::fixedDeltaTime, 0.1f);
    // Queries still find the original's collider.
    const auto hit = physics.raycast(crate.transform.position() + Vec3(0, 0, -5), {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->gameObject(), &crate);
}

TEST_F(LiveCopy, ACopied2DBodyLeavesTheOriginalSimulated) {
    Physics2D& physics2D = Physics2D::install(world);
    GameObject& tile = world.create("Tile");
    tile.transform.setPosition({0, 50, 0});
    tile.addComponent<BoxCollider2D>();
    Rigidbody2D& original = tile.addComponent<Rigidbody2D>();
    steps(25);
    const float speedBefore = original.velocity().y;
    ASSERT_LT(speedBefore, -4.0f);

    GameObject& copyObject = world.instantiate(tile);
    copyObject.transform.setPosition({20, 50, 0});  // clear of the original
    EXPECT_EQ(copyObject.getComponent<Rigidbody2D>()->velocity().y, 0);
    steps(5);
    world.destroy(copyObject);
    steps(5);
    EXPECT_LT(original.velocity().y, speedBefore - 9.81f * 9 * Time::fixedDeltaTime);
    const Collider2D* under = physics2D.overlapPoint(Vec2(tile.transform.position()));
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(&under->gameObject(), &tile);
}
