// Rail piece geometry, the piece rules and the level's track registry.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "support/RailScene.h"

namespace railtest {
namespace {

void expectNear(const Vec3& got, const Vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

class TrackGeometry : public RailScene {};

TEST_F(TrackGeometry, StraightRunsAlongItsHeadingAndClampsAtItsEnds) {
    // A heading of 90 degrees points along positive x, so 4 units from x 1 is x 5. Distances off
    // either end give the end point itself: -3 gives x 1 and 25 gives x 11, not -2 or 26.
    game::Track& track = straight("S", Vec3(1, 0, 2), 10, 90);
    EXPECT_FLOAT_EQ(track.curveLength(), 10);
    expectNear(track.pointAt(4), Vec3(5, 0, 2));
    expectNear(track.tangentAt(4), Vec3(1, 0, 0));
    expectNear(track.pointAt(-3), Vec3(1, 0, 2));
    expectNear(track.pointAt(25), Vec3(11, 0, 2));
}

TEST_F(TrackGeometry, ArcsBendRightForPositiveAnglesAndLeftForNegative) {
    struct Case {
        float angle;
        float along;
        Vec3 point;
        Vec3 tangent;
    };
    const float r = 10;
    // Sine and cosine of 45 degrees, about 0.707. Half way round the right-hand quarter the point
    // is r(1 - cos 45) across and r sin 45 ahead, about (2.93, 0, 7.07), and the tangent has equal
    // x and z parts.
    const float half = std::sqrt(0.5f);
    const Case cases[] = {
        {90, 0, {0, 0, 0}, {0, 0, 1}},
        {90, r * pi / 4, {r * (1 - half), 0, r * half}, {half, 0, half}},
        {90, r * pi / 2, {r, 0, r}, {1, 0, 0}},
        {-90, r * pi / 2, {-r, 0, r}, {-1, 0, 0}},
        {180, r * pi, {2 * r, 0, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " at " << c.along);
        game::Track& track = arc("A", Vec3(0), r, c.angle);
        // The length uses the size of the angle, so a left-hand arc is as long as its mirror
        // image: 10 x pi x 90 / 180, about 15.7, for both quarters.
        EXPECT_NEAR(track.curveLength(), r * pi * std::abs(c.angle) / 180, 1e-3f);
        expectNear(track.pointAt(c.along), c.point);
        expectNear(track.tangentAt(c.along), c.tangent);
    }
}

TEST_F(TrackGeometry, CubicCurveIsWalkedByLengthFromEndToEnd) {
    game::Track& track = straight("C", Vec3(0), 10);
    track.shape = game::TrackShape::Bezier;
    // A quarter circle of radius 10 in four control points (0.5523 is the usual circle factor).
    const float k = 10 * 0.5523f;
    // The inner points lie k, about 5.52, from their nearest ends along the tangents there. The
    // curve therefore leaves along positive z and arrives along positive x, as the tangent at its
    // end confirms.
    track.controlPoints = {{0, 0, 0}, {0, 0, k}, {10 - k, 0, 10}, {10, 0, 10}};
    EXPECT_NEAR(track.curveLength(), 10 * pi / 2, 0.05f);
    expectNear(track.pointAt(0), Vec3(0, 0, 0));
    expectNear(track.pointAt(track.curveLength()), Vec3(10, 0, 10));
    expectNear(track.tangentAt(track.curveLength()), Vec3(1, 0, 0));
    // Half way by length is half way round the circle.
    const Vec3 mid = track.pointAt(track.curveLength() / 2);
    const float half = std::sqrt(0.5f);
    // The point at 45 degrees is about (2.93, 7.07). The tolerance is wider here than at the ends
    // because a cubic only approximates a circle.
    EXPECT_NEAR(mid.x, 10 * (1 - half), 0.05f);
    EXPECT_NEAR(mid.z, 10 * half, 0.05f);
}

TEST_F(TrackGeometry, RulesNameTheFieldOfBadPieces) {
    struct Case {
        const char* what;
        void (*spoil)(game::Track&);
        const char* field;
    };
    const Case cases[] = {
        {"zero length", [](game::Track& t) { t.length = 0; }, "length"},
        {"no radius",
         [](game::Track& t) {
             t.shape = game::TrackShape::Arc;
             t.radius = 0;
         },
         "radius"},
        {"no angle",
         [](game::Track& t) {
             t.shape = game::TrackShape::Arc;
             t.angle = 0;
         },
         "angle"},
        {"three points",
         [](game::Track& t) {
             t.shape = game::TrackShape::Bezier;
             t.controlPoints.pop_back();
         },
         "controlPoints"},
        {"index 0", [](game::Track& t) { t.TrackIndex = 0; }, "TrackIndex"},
        {"index -3", [](game::Track& t) { t.TrackIndex = -3; }, "TrackIndex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::Track& track = straight("S", Vec3(0), 10);
        engine::RuleReport sound;
        // The piece is checked before it is spoiled, so the single failure found afterwards can
        // only come from that one change.
        track.type().check(track, sound);
        EXPECT_TRUE(sound.failures.empty());
        c.spoil(track);
        engine::RuleReport report;
        track.type().check(track, report);
        // Exactly one failure is wanted: a bad field must not set off complaints about others.
        // This is an ASSERT because the next line reads the first entry.
        ASSERT_EQ(report.failures.size(), 1u);
        EXPECT_EQ(report.failures[0].field, c.field);
        // A broken piece is no rail at all rather than a crash.
        EXPECT_FLOAT_EQ(track.curveLength(), c.field == std::string("TrackIndex") ? 10.0f : 0.0f);
    }
}

class TrackRegistry : public RailScene {
protected:
    // The piece is added to an inactive object, so its index and layer are set before it wakes and
    // registers. Registering on waking with the default values would put it in the wrong place.
    game::Track& numbered(int index, int layer = 0) {
        GameObject& object = world.create("Piece", &tracks->gameObject());
        object.setActive(false);
        object.layer = layer;
        auto& track = object.addComponent<game::Track>();
        track.TrackIndex = index;
        object.setActive(true);
        return track;
    }
};

TEST_F(TrackRegistry, PiecesJoinTheListTheirIndexNames) {
    // Indexes count from 1, so index 2 fills entry 1. The second piece is made before the first to
    // show that the index, not the order of creation, decides the place, and entry 2 stays empty
    // because no piece names it.
    tracks->GameTracks.resize(3);
    game::Track& second = numbered(2);
    game::Track& first = numbered(1);
    game::Track& extra = numbered(-2, game::TrackManager::extraTrackLayer);
    numbered(-2, 3);  // an extra piece off the player's layer stays out
    // Index -1 joins neither list, even though the rules accept it.
    numbered(-1);
    EXPECT_EQ(tracks->GameTracks[0], &first);
    EXPECT_EQ(tracks->GameTracks[1], &second);
    EXPECT_FALSE(tracks->GameTracks[2]);
    ASSERT_EQ(tracks->ExtraPlayerTracks.size(), 1u);
    EXPECT_EQ(tracks->ExtraPlayerTracks[0], &extra);
}

TEST_F(TrackRegistry, IndexBeyondTheListIsReportedAndLeftOut) {
    // Index 4 would need entry 3, but the list has one. The list is not grown to fit; the piece is
    // left out and the log names it by its path and gives the list's size.
    tracks->GameTracks.resize(1);
    numbered(4);
    EXPECT_FALSE(tracks->GameTracks[0]);
    EXPECT_TRUE(world.log().contains(
        "Tracks/Piece: TrackIndex 4 has no GameTracks entry (the list holds 1); not registered"));
}

TEST_F(TrackRegistry, ChangeDirectionTurnsTheDriveOfEveryListedPiece) {
    tracks->GameTracks.resize(1);
    game::Track& main = numbered(1);
    game::Track& extra = numbered(-2, game::TrackManager::extraTrackLayer);
    // This piece is in neither list, so it shows that the change goes through the registry's lists
    // and not through all the pieces under the manager.
    game::Track& unlisted = numbered(-1);
    tracks->ChangeDirection(true);
    EXPECT_EQ(main.acceleration.direction, game::DriveDirection::Backward);
    EXPECT_EQ(extra.acceleration.direction, game::DriveDirection::Backward);
    EXPECT_EQ(unlisted.acceleration.direction, game::DriveDirection::Forward);
    tracks->ChangeDirection(false);
    EXPECT_EQ(main.acceleration.direction, game::DriveDirection::Forward);
    EXPECT_EQ(extra.acceleration.direction, game::DriveDirection::Forward);
}

}  // namespace
}  // namespace railtest
