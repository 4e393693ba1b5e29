/*
 * Checks Polyline, which maps a distance along its points to a position and direction, and
 * smoothPolyline, which builds a finer curve through given points.
 */
#include "engine/path/Polyline.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Sample {
    float distance;
    Vec3 point, direction;
};

// The repeated point adds no length: 4 + 3 = 7. Distances -1 and 9 clamp to the ends, and exactly
// 4, the corner, already takes the next leg's direction.
TEST(PolylineTest, PointsAndDirectionsAlongTheLengthSkippingRepeatedPoints) {
    const Polyline line({{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 0, 3}});
    EXPECT_FLOAT_EQ(line.length(), 7);
    const Sample samples[] = {
        {-1, {0, 0, 0}, {1, 0, 0}},      {2, {2, 0, 0}, {1, 0, 0}}, {4, {4, 0, 0}, {0, 0, 1}},
        {5.5f, {4, 0, 1.5f}, {0, 0, 1}}, {9, {4, 0, 3}, {0, 0, 1}},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.distance);
        const Vec3 p = line.pointAt(s.distance), d = line.directionAt(s.distance);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(p[i], s.point[i], 1e-5f);
            EXPECT_NEAR(d[i], s.direction[i], 1e-5f);
        }
    }
}

TEST(PolylineTest, ALineWithoutLengthHasNoDirection) {
    // No points, one point and two equal points all have length 0.
    for (const Polyline& line : {Polyline(), Polyline({{1, 2, 3}}), Polyline({{1, 2, 3}, {1, 2, 3}})}) {
        EXPECT_EQ(line.length(), 0);
        EXPECT_EQ(line.directionAt(0), Vec3(0));
    }
    EXPECT_EQ(Polyline({{1, 2, 3}}).pointAt(5), Vec3(1, 2, 3));
}

TEST(PolylineTest, ASmoothCurvePassesThroughEveryPoint) {
    const std::vector<Vec3> points{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    const Polyline curve = smoothPolyline(points, 8);
    // Three spans of 8 pieces plus the first point make 25, so input point i sits at index i * 8.
    ASSERT_EQ(curve.points().size(), 3u * 8 + 1);
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(curve.points()[i * 8], points[i]);
}

}  // namespace
