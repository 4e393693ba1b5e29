/*
 * Drives a GridBroadphase through Bullet's broadphase interface, with no collision world around
 * it. Boxes are filed as proxies and known by their index in a list; moving them only changes
 * their bounds, and a separate step brings the overlapping pairs up to date before the tests read
 * the pair cache. Box and ray queries go through callbacks that turn each visited proxy back into
 * its index. The cases concentrate on cell edges, boxes over very many cells, reuse after removal
 * and bounds that are not numbers.
 */
#include "engine/physics/GridBroadphase.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

using namespace engine;

namespace {

constexpr float Cell = 16;  // the grid's cell edge in these tests

// Boxes in a grid broadphase of 16 m cells, named by their order of joining.
class Grid : public testing::Test {
protected:
    Grid() : dispatcher(&config), grid(Cell) {}

    // The number returned stays good for the other boxes after a removal, because remove() leaves
    // the entry in the list. A removed number must not be used again. Group 1 with mask -1 lets
    // the filter pass any two of these boxes.
    int add(btVector3 min, btVector3 max) {
        boxes.push_back(grid.createProxy(min, max, BOX_SHAPE_PROXYTYPE, nullptr, 1, -1, &dispatcher));
        return int(boxes.size()) - 1;
    }
    void move(int box, btVector3 min, btVector3 max) { grid.setAabb(boxes[box], min, max, &dispatcher); }
    void remove(int box) { grid.destroyProxy(boxes[box], &dispatcher); }
    void step() { grid.calculateOverlappingPairs(&dispatcher); }

    int pairCount() { return grid.getOverlappingPairCache()->getNumOverlappingPairs(); }
    bool paired(int a, int b) {
        return grid.getOverlappingPairCache()->findPair(boxes[a], boxes[b]) != nullptr;
    }

    // What a query visits, as box numbers in the order visited.
    struct Visited final : btBroadphaseAabbCallback {
        explicit Visited(const Grid& g) : grid(g) {}
        bool process(const btBroadphaseProxy* proxy) override {
            for (std::size_t i = 0; i < grid.boxes.size(); ++i)
                if (grid.boxes[i] == proxy) seen.push_back(int(i));
            return true;
        }
        const Grid& grid;
        std::vector<int> seen;
    };
    struct Ray final : btBroadphaseRayCallback {
        Ray(const Grid& g, btVector3 from, btVector3 to) : visited(g) {
            // Bullet's ray callback carries values prepared from the ray, and they are filled in
            // here. A zero component gets a very large inverse instead of a division by zero. As d
            // has unit length, the limit is the ray's length: from (0, 2.5, 0) to (2000, 2.5,
            // 2000), d is about (0.707, 0, 0.707), the inverses 1.414, large, 1.414, and the limit
            // about 2828.
            const btVector3 d = (to - from).normalized();
            for (int a = 0; a < 3; ++a) m_rayDirectionInverse[a] = d[a] == 0 ? BT_LARGE_FLOAT : 1 / d[a];
            for (int a = 0; a < 3; ++a) m_signs[a] = m_rayDirectionInverse[a] < 0;
            m_lambda_max = d.dot(to - from);
        }
        bool process(const btBroadphaseProxy* proxy) override { return visited.process(proxy); }
        Visited visited;
    };
    // Sorted, so a box visited twice shows twice.
    std::vector<int> overlapping(btVector3 min, btVector3 max) {
        Visited v(*this);
        grid.aabbTest(min, max, v);
        std::sort(v.seen.begin(), v.seen.end());
        return v.seen;
    }
    std::vector<int> alongRay(btVector3 from, btVector3 to) {
        Ray r(*this, from, to);
        grid.rayTest(from, to, r);
        std::sort(r.visited.seen.begin(), r.visited.seen.end());
        return r.visited.seen;
    }

    // Declaration order matters: the dispatcher is built from the address of config, which must be
    // constructed by then.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    GridBroadphase grid;
    std::vector<btBroadphaseProxy*> boxes;
};

btVector3 v(float x, float y, float z) {
    return {x, y, z};
}

struct PairCase {
    const char* what;
    btVector3 aMin, aMax, bMin, bMax;
    bool paired;
};

TEST_F(Grid, PairsTwoBoxesExactlyWhileTheyOverlap) {
    // With 16 m cells, a box from 14 to 18 lies in two cells on each axis, so in eight altogether.
    // Touching faces count as overlap. The ground plane is 10000 m wide, some 625 cells a side,
    // which tries a box far larger than a cell.
    const PairCase cases[] = {
        {"inside one cell", v(1, 1, 1), v(3, 3, 3), v(2, 2, 2), v(4, 4, 4), true},
        {"across a cell edge, sharing eight cells", v(14, 14, 14), v(18, 18, 18), v(15, 15, 15),
         v(20, 20, 20), true},
        {"faces touching", v(0, 0, 0), v(2, 2, 2), v(2, 0, 0), v(4, 2, 2), true},
        {"apart within one cell", v(0, 0, 0), v(2, 2, 2), v(3, 0, 0), v(5, 2, 2), false},
        {"in neighbouring cells, apart", v(10, 0, 0), v(15, 2, 2), v(16.5f, 0, 0), v(20, 2, 2), false},
        {"below zero", v(-40, -3, -40), v(-30, -1, -30), v(-31, -2, -31), v(-20, 0, -20), true},
        {"a ground plane under a far box", v(-5000, -1, -5000), v(5000, 0, 5000), v(4000, -0.5f, 4000),
         v(4002, 1, 4002), true},
        {"a ground plane beside a far box", v(-5000, -1, -5000), v(5000, 0, 5000), v(4000, 0.5f, 4000),
         v(4002, 1, 4002), false},
    };
    for (const PairCase& c : cases) {
        GridBroadphase fresh(Cell);
        btBroadphaseProxy* a =
            fresh.createProxy(c.aMin, c.aMax, BOX_SHAPE_PROXYTYPE, nullptr, 1, -1, &dispatcher);
        btBroadphaseProxy* b =
            fresh.createProxy(c.bMin, c.bMax, BOX_SHAPE_PROXYTYPE, nullptr, 1, -1, &dispatcher);
        fresh.calculateOverlappingPairs(&dispatcher);
        // Expecting exactly 1 also catches a pair that is counted once for each cell the boxes
        // share.
        EXPECT_EQ(fresh.getOverlappingPairCache()->getNumOverlappingPairs(), c.paired ? 1 : 0) << c.what;
        // No pair calculation follows these calls: destroying a proxy has to drop its pairs by
        // itself.
        fresh.destroyProxy(a, &dispatcher);
        fresh.destroyProxy(b, &dispatcher);
        EXPECT_EQ(fresh.getOverlappingPairCache()->getNumOverlappingPairs(), 0) << c.what;
    }
}

TEST_F(Grid, APairBeginsAndEndsAsABoxMoves) {
    const int still = add(v(20, 0, 0), v(24, 2, 4));
    const int cart = add(v(0, 0, 0), v(5, 2, 2));
    step();
    EXPECT_EQ(pairCount(), 0);
    // The cart is 5 long and the still box runs from 20 to 24, so they overlap for x from 15 to
    // 24, both ends included. Steps of 0.5 are exact in a float, so the touching positions are hit
    // exactly.
    for (float x = 0; x < 40; x += 0.5f) {  // through the still box and out, over cell edges
        move(cart, v(x, 0, 0), v(x + 5, 2, 2));
        step();
        const bool overlaps = x + 5 >= 20 && x <= 24;
        EXPECT_EQ(paired(still, cart), overlaps) << "cart at " << x;
        EXPECT_EQ(pairCount(), overlaps ? 1 : 0) << "cart at " << x;
    }
}

TEST_F(Grid, ABoxTravellingFarStillMeetsWhatIsAtEitherEnd) {
    // Cells it leaves empty are reused for the ones it enters.
    const int home = add(v(0, 0, 0), v(4, 4, 4));
    const int away = add(v(5000, 0, 0), v(5004, 4, 4));
    const int train = add(v(0, 0, 0), v(40, 4, 4));  // spans two or three cells
    step();
    for (int leg = 0; leg < 2; ++leg) {
        // 714 steps of 7 reach 4998, so the first leg ends with the train from 4998 to 5038,
        // against the away box. The return starts at 5000 and ends at 2. Whole numbers of this
        // size are exact in a float, which keeps the comparisons at 4 and 5000 sharp.
        for (float x = 0; x <= 5000; x += 7) {
            const float at = leg == 0 ? x : 5000 - x;
            move(train, v(at, 0, 0), v(at + 40, 4, 4));
            step();
            ASSERT_EQ(paired(home, train), at <= 4) << "leg " << leg << " at " << at;
            ASSERT_EQ(paired(away, train), at + 40 >= 5000 && at <= 5004) << "leg " << leg << " at " << at;
        }
    }
    // The query stops 1 m short of the away box, so anything visited here would be a trace of the
    // train's passage. The train now stands from 2 to 42 and just touches the next query's far
    // face.
    EXPECT_EQ(overlapping(v(4990, 1, 1), v(4999, 2, 2)), std::vector<int>{});
    EXPECT_EQ(overlapping(v(1, 1, 1), v(2, 2, 2)), (std::vector<int>{home, train}));
}

TEST_F(Grid, TwoMovingBoxesAndALargeOneMeet) {
    const int plane = add(v(-3000, -1, -3000), v(3000, 0, 3000));
    const int a = add(v(100, 5, 100), v(104, 6, 104));
    const int b = add(v(200, 5, 200), v(204, 6, 204));
    step();
    EXPECT_EQ(pairCount(), 0);
    // Both boxes move before a single step, so their pair must be found although neither was at
    // rest in its new place. The plane's top is y = 0: a reaches below it and b touches it.
    move(a, v(150, -0.5f, 150), v(154, 3, 154));
    move(b, v(152, 0, 152), v(156, 3, 156));
    step();
    EXPECT_TRUE(paired(plane, a));
    EXPECT_TRUE(paired(plane, b));
    EXPECT_TRUE(paired(a, b));
    EXPECT_EQ(pairCount(), 3);
    // Only the plane moves, yet its pairs with the two resting boxes must end while theirs stays.
    move(plane, v(-3000, -10, -3000), v(3000, -9, 3000));  // the large box moves away
    step();
    EXPECT_FALSE(paired(plane, a));
    EXPECT_FALSE(paired(plane, b));
    EXPECT_EQ(pairCount(), 1);
}

TEST_F(Grid, ARemovedBoxLeavesNoPairAndItsPlaceIsReusedAfresh) {
    const int a = add(v(0, 0, 0), v(4, 4, 4));
    const int b = add(v(2, 2, 2), v(6, 6, 6));
    step();
    ASSERT_TRUE(paired(a, b));
    // The id is read before the removal, as the proxy may not be touched afterwards.
    const int oldId = boxes[b]->m_uniqueId;
    remove(b);
    EXPECT_EQ(pairCount(), 0);
    const int c = add(v(100, 0, 0), v(104, 4, 4));
    step();
    EXPECT_NE(boxes[c]->m_uniqueId, oldId) << "the pair cache hashes by the id";
    EXPECT_EQ(pairCount(), 0);
    move(c, v(3, 3, 3), v(5, 5, 5));
    step();
    EXPECT_TRUE(paired(a, c));
}

TEST_F(Grid, QueriesVisitEachBoxNearOnce) {
    const int small = add(v(1, 1, 1), v(2, 2, 2));
    const int wide = add(v(-20, 0, -20), v(40, 3, 40));  // filed in many cells
    const int plane = add(v(-5000, -1, -5000), v(5000, 0, 5000));
    const int far = add(v(900, 0, 900), v(902, 3, 902));
    // The plane is visited because its top at y = 0 touches the query's lower face. The next query
    // starts at y = 1 and so leaves it out.
    EXPECT_EQ(overlapping(v(0, 0, 0), v(30, 2, 30)), (std::vector<int>{small, wide, plane}));
    EXPECT_EQ(overlapping(v(899, 1, 899), v(901, 1.5f, 901)), (std::vector<int>{far}));
    // Over so many cells that every box is looked at.
    EXPECT_EQ(overlapping(v(-6000, -6000, -6000), v(6000, 6000, 6000)),
              (std::vector<int>{small, wide, plane, far}));
    EXPECT_EQ(alongRay(v(-10, 1.5f, 1.5f), v(10, 1.5f, 1.5f)), (std::vector<int>{small, wide}));
    // At y = 2.5 the ray passes over the small box, whose top is 2, but through the wide and far
    // ones, whose tops are 3.
    EXPECT_EQ(alongRay(v(0, 2.5f, 0), v(2000, 2.5f, 2000)), (std::vector<int>{wide, far}));
    EXPECT_TRUE(alongRay(v(0, 10, 0), v(2000, 10, 0)).empty());
}

TEST_F(Grid, ABoxWithoutFiniteBoundsPairsWithNothing) {
    // Comparisons with NaN are false, so a test that looks for a gap between two boxes finds none
    // and would take them as overlapping.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int a = add(v(0, 0, 0), v(4, 4, 4));
    const int broken = add(v(nan, 0, 0), v(nan, 4, 4));
    const int wideBroken = add(v(-2000, nan, 0), v(2000, 4, 4));  // over many cells: met by every box
    step();
    EXPECT_EQ(pairCount(), 0);
    EXPECT_TRUE(overlapping(v(-1, -1, -1), v(5, 5, 5)) == std::vector<int>{a});
    // Finite bounds must bring both boxes back without their being created again. They overlap a
    // but not each other, since one ends at y = 2 and the other starts at y = 3.
    move(broken, v(1, 1, 1), v(2, 2, 2));
    move(wideBroken, v(-2000, 3, 0), v(2000, 4, 4));
    step();
    EXPECT_TRUE(paired(a, broken)) << "once its bounds are sound again";
    EXPECT_TRUE(paired(a, wideBroken));
}

}  // namespace
