/*
 * Checks 3D rays and sphere overlaps against a row of three unit boxes, and the bounds that
 * colliders compute. The row differs in layer and trigger flag, so a mask, a trigger setting or a
 * length limit each changes which box is found. Other tests move, add or deactivate objects
 * between queries to see when the change is noticed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using namespace physicstest;

namespace {

// Along +x from the origin: a trigger at 3 (layer 2), a wall at 6 (layer 1), a wall at 9 (layer 0).
class Queries : public testing::Test, public PhysicsScene {
protected:
    Queries() {
        zone.layer = 2;
        near.layer = 1;
    }
    // The base class is constructed before these members, so box() can already use its world.
    // Later boxes join the same row.
    GameObject& zone = box("Zone", {3, 0, 0}, true);
    GameObject& near = box("Near", {6, 0, 0});
    GameObject& far = box("Far", {9, 0, 0});
};

TEST_F(Queries, RaycastFindsTheNearestAllowedCollider) {
    struct Case {
        const char* name;
        float maxDistance;
        std::uint32_t mask;
        QueryTriggers triggers;
        // When this is null the distance below is not looked at.
        const char* expected;  // null: no hit
        float distance;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Faces lie half a unit before the centres, so boxes at 3, 6 and 9 are met at 2.5, 5.5 and
    // 8.5.
    const Case cases[] = {
        {"nearest of all", inf, AllLayers, QueryTriggers::Collide, "Zone", 2.5f},
        {"triggers ignored", inf, AllLayers, QueryTriggers::Ignore, "Near", 5.5f},
        {"mask without the trigger's layer", inf, ~layerBit(2), QueryTriggers::Collide, "Near", 5.5f},
        {"mask of the far wall only", inf, layerBit(0), QueryTriggers::Collide, "Far", 8.5f},
        {"too short", 2.0f, AllLayers, QueryTriggers::Collide, nullptr, 0},
        {"mask of no layer", inf, 0, QueryTriggers::Collide, nullptr, 0},
    };
    for (const Case& c : cases) {
        // The direction has length 2 on purpose: distances must still come out in world units, not
        // in multiples of the vector.
        const auto hit = physics.raycast({0, 0, 0}, {2, 0, 0}, c.maxDistance, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(hit.has_value()) << c.name;
        EXPECT_EQ(hit->gameObject().name, c.expected) << c.name;
        EXPECT_NEAR(hit->distance, c.distance, 1e-3) << c.name;
        // The ray runs along x from the origin, so the hit point's x equals the distance.
        EXPECT_NEAR(hit->point.x, c.distance, 1e-3) << c.name;
        EXPECT_NEAR(hit->normal.x, -1, 1e-3) << c.name;
    }
}

TEST_F(Queries, RaycastAllListsNearestFirst) {
    const auto hits = physics.raycastAll({0, 0, 0}, {1, 0, 0});
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Near", "Far"}));
    EXPECT_TRUE(physics.raycastAll({0, 0, 0}, {0, 0, 0}).empty()) << "no direction, no ray";
}

TEST_F(Queries, RaycastSeesObjectsWhereTheyWereMovedOnceSynced) {
    // This first query makes sure the zone has been seen at its old place before it moves.
    physics.raycast({0, 0, 0}, {1, 0, 0});
    zone.transform.setPosition({0, 10, 0});
    physics.syncTransforms();
    EXPECT_EQ(physics.raycast({0, 0, 0}, {1, 0, 0})->gameObject().name, "Near");
    near.transform.setPosition({0, 10, 0});
    steps(1);  // a step brings it in as well
    EXPECT_EQ(physics.raycast({0, 0, 0}, {1, 0, 0})->gameObject().name, "Far");
    // No sync or step follows, unlike after the moves above.
    box("Late", {1, 0, 0});
    EXPECT_EQ(physics.raycast({0, 0, 0}, {1, 0, 0})->gameObject().name, "Late")
        << "a new collider counts at once";
}

TEST_F(Queries, RaycastHitReportsTheBodyOfAChildCollider) {
    GameObject& cart = world.create("Cart");
    cart.transform.setPosition({0, 5, 0});
    auto& body = cart.addComponent<Rigidbody>();
    body.isKinematic = true;
    // The only collider is on the child, while the body is on the cart. The hit must name the
    // child as its object and the parent's body as its rigidbody.
    box("Bogie", {0, 5, 0}, false, &cart);
    const auto hit = physics.raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name, "Bogie");
    EXPECT_EQ(hit->rigidbody(), &body);
}

TEST_F(Queries, OverlapSphereFindsWhatItTouches) {
    struct Case {
        const char* name;
        Vec3 centre;
        float radius;
        std::uint32_t mask;
        std::vector<std::string> expected;
    };
    // From x = 4.5 the zone's face at 3.5 and the near wall's at 5.5 are both 1 unit away, so
    // radius 1.2 reaches them and 0.9 does not. The sphere at 9 with radius 0.1 lies wholly inside
    // a box and touches no face, yet must find it.
    const Case cases[] = {
        {"reaches the trigger and the near wall", {4.5f, 0, 0}, 1.2f, AllLayers, {"Zone", "Near"}},
        {"just short of both", {4.5f, 0, 0}, 0.9f, AllLayers, {}},
        {"masked", {4.5f, 0, 0}, 1.2f, layerBit(1), {"Near"}},
        {"inside one", {9, 0, 0}, 0.1f, AllLayers, {"Far"}},
        {"radius zero touches nothing", {9, 0, 0}, 0, AllLayers, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (Collider* col : physics.overlapSphere(c.centre, c.radius, c.mask))
            names.push_back(col->gameObject().name);
        // The names are compared in order, so the sequence of the results counts too.
        EXPECT_EQ(names, c.expected) << c.name;
    }
    auto solid = physics.overlapSphere({4.5f, 0, 0}, 1.2f, AllLayers, QueryTriggers::Ignore);
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_EQ(solid[0]->gameObject().name, "Near");
}

TEST_F(Queries, InactiveCollidersAreNotFound) {
    near.setActive(false);
    // Ignoring triggers takes the zone out, so Near would be the answer if it were still active.
    EXPECT_EQ(physics.raycast({0, 0, 0}, {1, 0, 0}, 100, AllLayers, QueryTriggers::Ignore)->gameObject().name,
              "Far");
    EXPECT_TRUE(physics.overlapSphere({6, 0, 0}, 0.5f).empty());
}

TEST(ColliderBounds, FollowScaleRotationAndCentre) {
    World world;
    GameObject& o = world.create("Crate");
    o.transform.setPosition({1, 2, 3});
    o.transform.localScale = {2, 1, 1};
    o.transform.setEulerAngles({0, 90, 0});
    auto& box = o.addComponent<BoxCollider>();
    box.size = {1, 2, 4};
    box.center = {0, 1, 0};
    // Size times scale is (2, 2, 4), with half sizes (1, 1, 2). The quarter turn about y swaps x
    // and z, giving (2, 1, 1). The centre's y is 2 + 1 = 3.
    const Bounds b = box.bounds();
    EXPECT_NEAR(b.center.y, 3, 1e-4);
    EXPECT_NEAR(b.extents.x, 2, 1e-4) << "the long local z lies along world x";
    EXPECT_NEAR(b.extents.y, 1, 1e-4);
    EXPECT_NEAR(b.extents.z, 1, 1e-4) << "the doubled local x lies along world z";
    auto& ball = o.addComponent<SphereCollider>();
    EXPECT_NEAR(ball.bounds().extents.x, 1, 1e-4) << "radius 0.5 scaled by the largest axis";
}

}  // namespace
