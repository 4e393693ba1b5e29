/*
 * Drives the 2D physics module through a real World stepped by hand: point queries, rays, trigger
 * and collision events, and the motion of kinematic and dynamic bodies. Tests build objects with
 * the fixture's helpers, run a known number of fixed steps, then compare transforms, query results
 * or the journal. Probes write one line per event, as receiver, event and other object, so
 * comparing the whole journal also proves that nothing extra was sent. A box left at its default
 * size is one unit wide, and the coordinates below rely on that. A smaller z is nearer to the
 * camera.
 */
#include <gtest/gtest.h>

#include "EventProbe.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;
using namespace physicstest;

namespace {

class Board : public testing::Test {
protected:
    // Fifty of these steps make one second, which is where the expected values of the falling-body
    // test come from.
    void steps(int count) {
        for (int i = 0; i < count; ++i) world.step(Time::fixedDeltaTime);
    }
    // The position goes in through setPosition, so a caller who wants a place relative to the
    // parent sets localPosition afterwards. No body is added here: the collider stays bodiless
    // until body() is called on it or on a parent.
    GameObject& square(const std::string& name, const Vec3& at, bool trigger, GameObject* parent = nullptr) {
        GameObject& o = world.create(name, parent);
        o.transform.setPosition(at);
        o.addComponent<BoxCollider2D>().isTrigger = trigger;
        return o;
    }
    Rigidbody2D& body(GameObject& o, RigidbodyType2D type) {
        auto& b = o.addComponent<Rigidbody2D>();
        b.bodyType = type;
        return b;
    }
    EventProbe& probe(GameObject& o, const std::string& who) {
        return o.addComponent<EventProbe>(journal, who);
    }

    // Must stay above physics: members are initialised in declaration order, and install needs a
    // constructed world.
    World world;
    Physics2D& physics = Physics2D::install(world);
    Journal journal;
};

TEST_F(Board, PointQueryPicksTheTileOverTheCell) {
    struct Case {
        const char* name;
        bool tileFirst;  // enabled before the cell
        float tileZ, cellZ;
    };
    const Case cases[] = {{"tile nearer the camera, enabled first", true, 0, 1},
                          {"tile nearer the camera, enabled last", false, 0, 1},
                          {"tile behind the cell still wins by its body", true, 2, 1}};
    for (const Case& c : cases) {
        // A new world for each case, so that the order of creation is the one the case asks for
        // and no earlier tile or cell is in reach.
        World w;
        Physics2D& p = Physics2D::install(w);
        auto makeTile = [&] {
            GameObject& tile = w.create("Tile");
            tile.transform.setPosition({0, 0, c.tileZ});
            tile.addComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
            tile.addComponent<BoxCollider2D>();
        };
        auto makeCell = [&] {
            GameObject& cell = w.create("boardRect");
            cell.transform.setPosition({0.2f, 0, c.cellZ});
            cell.addComponent<BoxCollider2D>().isTrigger = true;
        };
        if (c.tileFirst) makeTile();
        makeCell();
        if (!c.tileFirst) makeTile();
        Collider2D* hit = p.overlapPoint({0.1f, 0.1f});
        ASSERT_NE(hit, nullptr) << c.name;
        EXPECT_EQ(hit->gameObject().name, "Tile") << c.name;
        // The full list has the winner of overlapPoint first, so the cell must come second.
        const auto all = p.overlapPointAll({0.1f, 0.1f});
        ASSERT_EQ(all.size(), 2u) << c.name;
        EXPECT_EQ(all[1]->gameObject().name, "boardRect") << c.name;
        EXPECT_EQ(p.overlapPoint({0.6f, 0.1f})->gameObject().name, "boardRect")
            << c.name << ": beside the tile";
        EXPECT_EQ(p.overlapPoint({5, 5}), nullptr) << c.name;
    }
}

TEST_F(Board, PointQueryAmongBodilessCollidersTakesNearestThenLatest) {
    square("Back", {0, 0, 1}, true);
    square("Front", {0, 0, -1}, true);
    EXPECT_EQ(physics.overlapPoint({0, 0})->gameObject().name, "Front");
    square("Again", {0, 0, -1}, true);
    EXPECT_EQ(physics.overlapPoint({0, 0})->gameObject().name, "Again") << "same depth: enabled last";
    // A layer change is pushed into physics by syncTransforms, without a step. With layer 3 masked
    // out, the query falls back to the runner-up at the same depth, still ahead of Back.
    world.find("Again")->layer = 3;
    physics.syncTransforms();
    EXPECT_EQ(physics.overlapPoint({0, 0}, ~layerBit(3))->gameObject().name, "Front");
}

// The child's centre lands at (0, 1) and its offset, turned with the tile, lifts the box to (0,
// 1.2). Its 0.6 side lies along world x, so it covers x from -0.3 to 0.3 and y from 1.1 to 1.3.
// That puts (0.25, 1.2) inside and (0, 1.45) outside.
TEST_F(Board, PointFollowsTurnAndOffsetOfAChildCollider) {
    GameObject& tile = world.create("Tile");
    body(tile, RigidbodyType2D::Kinematic);
    tile.transform.setEulerAngles({0, 0, 90});
    GameObject& point = square("connection_point_1", {0, 0, 0}, true, &tile);
    point.transform.localPosition = {1, 0, 0};  // turned: lands at (0, 1)
    auto* box = point.getComponent<BoxCollider2D>();
    box->size = {0.2f, 0.6f};
    box->offset = {0.2f, 0};  // along the turned x: up
    EXPECT_TRUE(box->overlapPoint({0, 1.2f}));
    EXPECT_TRUE(box->overlapPoint({0.25f, 1.2f})) << "the long side lies along world x";
    EXPECT_FALSE(box->overlapPoint({0, 1.45f}));
    EXPECT_EQ(physics.overlapPoint({0.25f, 1.2f})->gameObject().name, "connection_point_1");
    // The child has no body of its own, so its collider belongs to the parent's.
    EXPECT_EQ(box->attachedRigidbody(), tile.getComponent<Rigidbody2D>());
}

TEST_F(Board, TriggersFireBetweenAnyBodyTypes) {
    struct Case {
        const char* name;
        // An empty optional means the object gets no Rigidbody2D.
        std::optional<RigidbodyType2D> volume, mover;
        bool moverIsTrigger;
    };
    const Case cases[] = {
        {"two kinematic trigger points", RigidbodyType2D::Kinematic, RigidbodyType2D::Kinematic, true},
        {"kinematic tile into a bodiless cell", std::nullopt, RigidbodyType2D::Kinematic, false},
        {"static body into a kinematic trigger", RigidbodyType2D::Kinematic, RigidbodyType2D::Static, false},
        {"dynamic into a bodiless trigger", std::nullopt, RigidbodyType2D::Dynamic, false},
    };
    for (const Case& c : cases) {
        World w;
        // Without this the dynamic mover would fall between the steps.
        Physics2D::install(w).gravity = {0, 0};
        Journal log;
        GameObject& volume = w.create("Volume");
        volume.addComponent<BoxCollider2D>().isTrigger = true;
        if (c.volume) volume.addComponent<Rigidbody2D>().bodyType = *c.volume;
        volume.addComponent<EventProbe>(log, "volume");
        GameObject& mover = w.create("Mover");
        mover.transform.setPosition({5, 0, 0});
        mover.addComponent<BoxCollider2D>().isTrigger = c.moverIsTrigger;
        if (c.mover) mover.addComponent<Rigidbody2D>().bodyType = *c.mover;
        mover.addComponent<EventProbe>(log, "mover");
        w.step(Time::fixedDeltaTime);
        // The mover now spans 0 to 1 and overlaps the volume's -0.5 to 0.5. The next step gives
        // enter, the one after it stay, and the move back to 5 gives exit.
        mover.transform.setPosition({0.5f, 0, 0});
        w.step(Time::fixedDeltaTime);
        w.step(Time::fixedDeltaTime);
        mover.transform.setPosition({5, 0, 0});
        w.step(Time::fixedDeltaTime);
        // Each side is filtered out and compared alone, so the order between the two receivers is
        // left open.
        EXPECT_EQ(linesWith(log, "volume "),
                  (Journal{"volume enter2D Mover", "volume stay2D Mover", "volume exit2D Mover"}))
            << c.name;
        EXPECT_EQ(linesWith(log, "mover "),
                  (Journal{"mover enter2D Volume", "mover stay2D Volume", "mover exit2D Volume"}))
            << c.name;
    }
}

TEST_F(Board, DeactivatedInsideATriggerEntersAfreshOnReturn) {
    GameObject& cell = square("Cell", {0, 0, 1}, true);
    GameObject& tile = square("Tile", {0, 0, 0}, false);
    body(tile, RigidbodyType2D::Kinematic);
    probe(cell, "cell");
    steps(2);
    // Leaving by deactivation sends no exit, yet the pair is forgotten: the return is an enter and
    // not another stay.
    tile.setActive(false);
    steps(2);
    tile.setActive(true);
    steps(1);
    EXPECT_EQ(journal, (Journal{"cell enter2D Tile", "cell stay2D Tile", "cell enter2D Tile"}));
}

// A pair that neither moves nor changes keeps its last answer between steps, so what changes it
// must be seen: a shape that shrinks away, and a third collider coming up to a trigger that never
// moved.
TEST_F(Board, StillPairsTouchOnUntilAShapeOrAPlaceChanges) {
    GameObject& cell = square("Cell", {0, 0, 1}, true);
    GameObject& tile = square("Tile", {0.6f, 0, 0}, false);
    body(tile, RigidbodyType2D::Kinematic);
    GameObject& other = square("Other", {5, 0, 0}, false);
    body(other, RigidbodyType2D::Kinematic);
    probe(cell, "cell");
    steps(3);
    // Tile shrinks from 0.1..1.1 to 0.55..0.65 on x, clear of the cell's edge at 0.5, without its
    // transform changing.
    tile.getComponent<BoxCollider2D>()->size = {0.1f, 0.1f};
    steps(1);
    // Other now spans -1.1 to -0.1 and reaches into the cell, which itself has never moved.
    other.transform.setPosition({-0.6f, 0, 0});
    steps(2);
    EXPECT_EQ(journal, (Journal{"cell enter2D Tile", "cell stay2D Tile", "cell stay2D Tile",
                                "cell exit2D Tile", "cell enter2D Other", "cell stay2D Other"}));
}

TEST_F(Board, DynamicBodyFallsAndKeepsItsDepth) {
    GameObject& ball = world.create("Ball");
    ball.transform.setPosition({1, 10, 3});
    ball.addComponent<CircleCollider2D>();
    auto& b = body(ball, RigidbodyType2D::Dynamic);
    steps(50);
    // One second of free fall covers half of 9.81. The tolerance leaves room for the error of
    // integrating in discrete steps.
    EXPECT_NEAR(ball.transform.position().y, 10 - 0.5f * 9.81f, 0.25f);
    EXPECT_NEAR(b.velocity().y, -9.81f, 0.05f);
    EXPECT_FLOAT_EQ(ball.transform.position().x, 1);
    EXPECT_FLOAT_EQ(ball.transform.position().z, 3);
}

// The floor's top is at y = 0, so a unit crate comes to rest with its centre at 0.5. A hundred
// steps are enough for the fall of 1.5 units and for settling. The journal holds a single line for
// each side, however long the contact lasts.
TEST_F(Board, CollisionEnterReachesBothSides) {
    GameObject& floor = square("Floor", {0, -0.5f, 0}, false);
    floor.transform.localScale = {20, 1, 1};
    probe(floor, "floor");
    GameObject& crate = square("Crate", {0, 2, 0}, false);
    body(crate, RigidbodyType2D::Dynamic);
    EventProbe& crateProbe = probe(crate, "crate");
    steps(100);
    EXPECT_EQ(journal, (Journal{"floor collide2D Crate", "crate collide2D Floor"}));
    EXPECT_NEAR(crate.transform.position().y, 0.5f, 0.05f);
    ASSERT_EQ(crateProbe.collisions2D.size(), 1u);
    EXPECT_LT(crateProbe.collisions2D[0].relativeVelocity.y, -1.0f);
    // The collision carries the other side's body, and the floor has none.
    EXPECT_EQ(crateProbe.collisions2D[0].rigidbody, nullptr);
}

TEST_F(Board, TileMadeDynamicIsThrownAtOnce) {
    GameObject& tile = square("Tile", {0, 0, 0}, false);
    auto& b = body(tile, RigidbodyType2D::Kinematic);
    b.mass = 2;
    steps(1);
    b.bodyType = RigidbodyType2D::Dynamic;
    // No step runs between the change of type and the impulse, so the new type must count at once.
    // Velocity changes by 4 / 2 = 2 along x before any step.
    b.addForce({4, 6}, ForceMode2D::Impulse);
    b.addTorque(360, ForceMode2D::Impulse);
    EXPECT_NEAR(b.velocity().x, 2, 1e-4) << "impulse over mass";
    EXPECT_GT(b.angularVelocity(), 0);
    steps(5);
    EXPECT_GT(tile.transform.position().x, 0.1f);
    EXPECT_NE(tile.transform.eulerAngles().z, 0);
}

TEST_F(Board, KinematicBodyIgnoresForces) {
    GameObject& tile = square("Tile", {0, 0, 0}, false);
    auto& b = body(tile, RigidbodyType2D::Kinematic);
    b.addForce({4, 6}, ForceMode2D::Impulse);
    steps(3);
    EXPECT_EQ(b.velocity(), Vec2(0));
    EXPECT_EQ(tile.transform.position(), Vec3(0));
}

// No step runs before the rays, so new colliders must be visible to queries right away. Near is a
// trigger and is still hit, at its face x = 2.5. The layer mask lets the ray pass through to Far,
// and a length of 2 ends short of both.
TEST_F(Board, RaycastFindsTheNearest) {
    square("Near", {3, 0, 0}, true);
    square("Far", {6, 0, 0}, false).layer = 4;
    auto hit = physics.raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name, "Near");
    EXPECT_NEAR(hit->distance, 2.5f, 1e-3);
    EXPECT_NEAR(hit->normal.x, -1, 1e-3);
    hit = physics.raycast({0, 0}, {1, 0}, 100, layerBit(4));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name, "Far");
    EXPECT_FALSE(physics.raycast({0, 0}, {1, 0}, 2));
    EXPECT_FALSE(physics.raycast({0, 0}, {-1, 0}));
}

}  // namespace
