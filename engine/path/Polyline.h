#pragma once
// A line through points in order, measured along its length, so things can move along it at a
// constant speed whatever the spacing of the points.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Polyline {
public:
    Polyline() = default;
    explicit Polyline(std::vector<Vec3> points);

    const std::vector<Vec3>& points() const { return points_; }
    bool empty() const { return points_.empty(); }
    float length() const { return lengths_.empty() ? 0 : lengths_.back(); }

    // The point at a distance from the first point, clamped to the ends.
    Vec3 pointAt(float distance) const;
    // The unit direction of travel at a distance; zero when the line has no length.
    // Zero-length pieces (repeated points) are skipped.
    Vec3 directionAt(float distance) const;

private:
    // Index of the piece (points i and i+1) holding the distance.
    std::size_t pieceAt(float distance) const;

    std::vector<Vec3> points_;
    // Distance from the first point to each point.
    std::vector<float> lengths_;
};

// A smooth curve through the points (uniform Catmull-Rom), sampled into a polyline with
// `samplesPerPiece` steps between neighbouring points; the ends are the first and last points.
Polyline smoothPolyline(const std::vector<Vec3>& points, int samplesPerPiece = 12);

}  // namespace engine
