/*
 * Measures a line by running distance so that a distance can be turned into a point or a
 * direction. The constructor fills lengths_ alongside points_, one entry each, and pieceAt()
 * searches it for the lookups. smoothPolyline() samples a curve into many short pieces and returns
 * them as an ordinary Polyline.
 */
#include "engine/path/Polyline.h"

#include <algorithm>

namespace engine {

Polyline::Polyline(std::vector<Vec3> points) : points_(std::move(points)) {
    lengths_.reserve(points_.size());
    float total = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) total += glm::length(points_[i] - points_[i - 1]);
        // The entries never decrease, which the binary search in pieceAt() relies on; a repeated
        // point repeats its distance.
        lengths_.push_back(total);
    }
}

std::size_t Polyline::pieceAt(float distance) const {
    // The first point whose distance is beyond this one ends the piece.
    const auto after = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    const auto index = static_cast<std::size_t>(after - lengths_.begin());
    // Needs at least two points, which both callers check first. With lengths 0, 4, 10, distance 4
    // finds index 2 and gives piece 1; distance 10 finds index 3, clamped to 2, and also gives
    // piece 1.
    return std::clamp<std::size_t>(index, 1, points_.size() - 1) - 1;
}

Vec3 Polyline::pointAt(float distance) const {
    if (points_.empty()) return Vec3(0);
    if (points_.size() == 1 || distance <= 0) return points_.front();
    if (distance >= length()) return points_.back();
    const std::size_t i = pieceAt(distance);
    const float piece = lengths_[i + 1] - lengths_[i];
    const float t = piece > 0 ? (distance - lengths_[i]) / piece : 0;
    return glm::mix(points_[i], points_[i + 1], t);
}

Vec3 Polyline::directionAt(float distance) const {
    if (points_.size() < 2 || length() <= 0) return Vec3(0);
    std::size_t i = pieceAt(std::clamp(distance, 0.0f, length()));
    // At or past the end the last piece with a length gives the direction; elsewhere the next one.
    while (i + 1 < points_.size() - 1 && lengths_[i + 1] - lengths_[i] <= 0) ++i;
    while (i > 0 && lengths_[i + 1] - lengths_[i] <= 0) --i;
    // The total length is above zero here, so the loops above settle on a piece with a length and
    // normalize does not divide by zero.
    return glm::normalize(points_[i + 1] - points_[i]);
}

Polyline smoothPolyline(const std::vector<Vec3>& points, int samplesPerPiece) {
    // Two points or fewer have no bend to smooth, so they are kept as they are.
    if (points.size() < 3 || samplesPerPiece < 2) return Polyline(points);
    std::vector<Vec3> out;
    out.reserve((points.size() - 1) * static_cast<std::size_t>(samplesPerPiece) + 1);
    // Indexes off either end repeat the end point, giving the first and last pieces the outer
    // neighbours the formula needs.
    const auto at = [&](std::ptrdiff_t i) {
        return points[static_cast<std::size_t>(
            std::clamp<std::ptrdiff_t>(i, 0, std::ptrdiff_t(points.size()) - 1))];
    };
    for (std::ptrdiff_t i = 0; i + 1 < std::ptrdiff_t(points.size()); ++i) {
        const Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // t stops short of 1 because that point is the next piece's t = 0, where the formula gives
        // p1 exactly. The final point is therefore added after the loops: 4 points at 12 samples
        // make 3 * 12 + 1 = 37.
        for (int s = 0; s < samplesPerPiece; ++s) {
            const float t = float(s) / float(samplesPerPiece);
            const float t2 = t * t, t3 = t2 * t;
            out.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                  (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
        }
    }
    out.push_back(points.back());
    return Polyline(std::move(out));
}

}  // namespace engine
