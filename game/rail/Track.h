#pragma once
// One rail piece: a curve in its object's local space (a straight, a circular arc or a cubic
// curve), linked to the pieces before and after it.
//
// How trains ride the rails: a cart (TrackCart) is a piece and a distance along it, nothing
// else; it does not fall or slide. Each physics step the train's leading cart works out the
// train's speed from the piece it is on (the `acceleration` drive scaled by the train's drive
// factor, the `brakes` retarder, the cart's drag), then every cart of the train travels that same
// distance along the rails, hopping to NextTrack past a piece's end and to PrevTrack before its
// start. So the carts keep their coupling distance measured along the track, and a switch that
// changes NextTrack sends whatever crosses it next down the other branch. Where a piece has no
// neighbour the rails end: the train stops there; so it does against a solid obstacle met
// head-on, until it backs away. Carts set their transforms from the curve, so
// their colliders meet trigger volumes as they pass. Carts enter a NextTrack at its start and a
// PrevTrack at its end, so a chain of pieces must all run the same way.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/RailCurve.h"
#include "game/rail/TrackDrive.h"

namespace game {

enum class TrackShape { Straight = 0, Arc = 1, Bezier = 2 };

inline engine::EnumTable enumTable(TrackShape) {
    static const engine::EnumEntry table[] = {
        {"Straight", TrackShape::Straight}, {"Arc", TrackShape::Arc}, {"Bezier", TrackShape::Bezier}};
    return table;
}

class Track : public engine::Component, public engine::RailCurve {
public:
    // k >= 1: entry k - 1 of the level's GameTracks; -2: an extra player piece (layer 10 only); -1: none.
    int TrackIndex = -1;
    engine::Ref<Track> NextTrack;
    engine::Ref<Track> PrevTrack;
    // What pushes carts along (scaled by the train's drive factor) ...
    TrackDrive acceleration;
    // ... and what holds them back: a retarder that slows carts faster than its targetSpeed.
    // No force by default.
    TrackDrive brakes{0.0f, 0.0f, DriveDirection::Both};

    // Geometry, local space. Every shape starts at the origin heading along +z.
    TrackShape shape = TrackShape::Straight;
    float length = 10;  // Straight
    float radius = 10;  // Arc
    float angle = 90;   // Arc, degrees; positive turns right (toward +x)
    std::vector<engine::Vec3> controlPoints{{0, 0, 0}, {0, 0, 3}, {0, 0, 7}, {0, 0, 10}};  // Bezier, 4 points

    void awake() override;
    // The renderer draws the rails of enabled pieces.
    void onEnable() override;
    void onDisable() override;

    // Length along the rail; positions below are clamped to 0..curveLength().
    float curveLength() const override;
    engine::Vec3 localPointAt(float distance) const override;
    engine::Vec3 localTangentAt(float distance) const override;
    engine::Vec3 pointAt(float distance) const;
    engine::Vec3 tangentAt(float distance) const;

    // The shape's data is sound (used by the content check and at run time).
    static const char* geometryProblem(const Track& track);

private:
    // The cubic curve is walked by arc length through a table of sampled lengths.
    static constexpr int samples = 32;
    void buildTable() const;
    float bezierParameter(float distance) const;
    engine::Vec3 bezierPoint(float u) const;
    engine::Vec3 bezierDerivative(float u) const;

    mutable std::vector<engine::Vec3> tableFor_;
    mutable std::array<float, samples + 1> table_{};
};

}  // namespace game
