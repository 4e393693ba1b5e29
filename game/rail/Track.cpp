/*
 * Turns a piece's shape data into positions and headings by distance along the rail, and enters
 * the piece with the track manager and the draw list. The local queries ask geometryProblem first,
 * so unsound data yields length 0, the origin and +z instead of a division by zero. The world
 * queries carry those local results through the object's transform. Bezier pieces also go through
 * a cached table of lengths, refreshed before it is read.
 */
#include "game/rail/Track.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "game/rail/TrackManager.h"

namespace game {

using engine::Vec3;

// A manager among the parents is preferred to the global instance. Without either, the piece stays
// unregistered.
void Track::awake() {
    if (TrackIndex == -1) return;
    TrackManager* manager = gameObject().getComponentInParent<TrackManager>();
    if (!manager) manager = TrackManager::instance;
    if (manager) manager->registerTrack(*this);
}

void Track::onEnable() {
    if (auto* list = engine::DrawList::of(*this)) list->addRail(*this, *this);
}
void Track::onDisable() {
    if (auto* list = engine::DrawList::of(*this)) list->removeRail(*this);
}

// Returns null when the data is sound, otherwise the message the content rule reports. An arc's
// angle may be negative, which bends it left.
const char* Track::geometryProblem(const Track& track) {
    switch (track.shape) {
        case TrackShape::Straight:
            return track.length > 0 ? nullptr : "length must be above 0";
        case TrackShape::Arc:
            if (track.radius <= 0) return "radius must be above 0";
            return track.angle != 0 ? nullptr : "angle must not be 0";
        case TrackShape::Bezier:
            return track.controlPoints.size() == 4 ? nullptr : "needs exactly 4 control points";
    }
    return nullptr;
}

float Track::curveLength() const {
    if (geometryProblem(*this)) return 0;
    switch (shape) {
        case TrackShape::Straight:
            return length;
        case TrackShape::Arc:
            // Radius 10 and angle 90 give about 15.7. The sign of the angle only picks the side,
            // so it is dropped here.
            return radius * glm::radians(std::abs(angle));
        case TrackShape::Bezier:
            buildTable();
            // The last entry is the sum of all the chords.
            return table_[samples];
    }
    return 0;
}

Vec3 Track::localPointAt(float distance) const {
    if (geometryProblem(*this)) return Vec3(0);
    const float s = std::clamp(distance, 0.0f, curveLength());
    switch (shape) {
        case TrackShape::Straight:
            return {0, 0, s};
        case TrackShape::Arc: {
            const float theta = s / radius;
            const float side = angle > 0 ? 1.0f : -1.0f;
            // The arc's centre lies one radius to the side of the origin. A right turn of radius
            // 10 through 90 degrees ends at (10, 0, 10).
            return {side * radius * (1 - std::cos(theta)), 0, radius * std::sin(theta)};
        }
        case TrackShape::Bezier:
            return bezierPoint(bezierParameter(s));
    }
    return Vec3(0);
}

Vec3 Track::localTangentAt(float distance) const {
    if (geometryProblem(*this)) return {0, 0, 1};
    const float s = std::clamp(distance, 0.0f, curveLength());
    switch (shape) {
        case TrackShape::Straight:
            return {0, 0, 1};
        case TrackShape::Arc: {
            const float theta = s / radius;
            const float side = angle > 0 ? 1.0f : -1.0f;
            return {side * std::sin(theta), 0, std::cos(theta)};
        }
        case TrackShape::Bezier: {
            const Vec3 d = bezierDerivative(bezierParameter(s));
            // Coinciding control points can make the derivative vanish, and a zero vector cannot
            // be normalized.
            return glm::length(d) > 1e-6f ? glm::normalize(d) : Vec3(0, 0, 1);
        }
    }
    return {0, 0, 1};
}

Vec3 Track::pointAt(float distance) const {
    return transform().transformPoint(localPointAt(distance));
}

Vec3 Track::tangentAt(float distance) const {
    // A direction takes only the object's rotation, not its position.
    return glm::normalize(transform().rotation() * localTangentAt(distance));
}

// Runs from p[0] at u = 0 to p[3] at u = 1. Equal steps of u are not equal distances, which is why
// callers go through bezierParameter.
Vec3 Track::bezierPoint(float u) const {
    const auto& p = controlPoints;
    const float v = 1 - u;
    return v * v * v * p[0] + 3 * v * v * u * p[1] + 3 * v * u * u * p[2] + u * u * u * p[3];
}

Vec3 Track::bezierDerivative(float u) const {
    const auto& p = controlPoints;
    const float v = 1 - u;
    return 3 * v * v * (p[1] - p[0]) + 6 * v * u * (p[2] - p[1]) + 3 * u * u * (p[3] - p[2]);
}

// Needs four control points, so the public queries check geometryProblem before coming here.
void Track::buildTable() const {
    // Rebuilt only when the control points changed since the last build.
    if (tableFor_ == controlPoints) return;
    tableFor_ = controlPoints;
    table_[0] = 0;
    Vec3 last = bezierPoint(0);
    for (int i = 1; i <= samples; ++i) {
        const Vec3 next = bezierPoint(float(i) / samples);
        table_[i] = table_[i - 1] + glm::length(next - last);
        last = next;
    }
}

float Track::bezierParameter(float distance) const {
    buildTable();
    const auto end = table_.begin() + samples + 1;
    // Finds the first entry not below the distance, then interpolates between it and the one
    // before. With table_[1] = 0.5 and table_[2] = 1.5, a distance of 1 gives i = 2, within = 0.5
    // and a result of 1.5 / 32.
    const auto hit = std::lower_bound(table_.begin(), end, distance);
    if (hit == table_.begin()) return 0;
    if (hit == end) return 1;
    const int i = int(hit - table_.begin());
    const float span = table_[i] - table_[i - 1];
    const float within = span > 0 ? (distance - table_[i - 1]) / span : 0;
    return (float(i - 1) + within) / samples;
}

TRACKSIDE_COMPONENT(Track) {
    t.field("TrackIndex", &Track::TrackIndex);
    t.field("NextTrack", &Track::NextTrack);
    t.field("PrevTrack", &Track::PrevTrack);
    t.field("acceleration", &Track::acceleration);
    t.field("brakes", &Track::brakes);
    t.field("shape", &Track::shape);
    t.field("length", &Track::length);
    t.field("radius", &Track::radius);
    t.field("angle", &Track::angle);
    t.field("controlPoints", &Track::controlPoints);
    t.rule([](const Track& track, engine::RuleReport& r) {
        if (track.TrackIndex < -2 || track.TrackIndex == 0)
            r.fail("TrackIndex", "must be -2, -1 or a GameTracks entry number from 1");
        if (const char* problem = Track::geometryProblem(track)) {
            // Follows the order of the checks in geometryProblem, radius before angle, so that the
            // message lands on the field it is about.
            const char* field = track.shape == TrackShape::Straight ? "length"
                                : track.shape == TrackShape::Bezier ? "controlPoints"
                                : track.radius <= 0                 ? "radius"
                                                                    : "angle";
            r.fail(field, problem);
        }
    });
}

}  // namespace game
