/*
 * Moves an object along a line through its points by distance, so progress is even however the
 * points are spaced. begin() builds the line, which apply() then samples for a position and, if
 * asked, a heading.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/path/Facing.h"

namespace engine {

PathTween::PathTween(Tweens& manager, GameObject& object, std::vector<Vec3> points, float duration,
                     PathOrientation orientation)
    : Tween(manager, &object, &object, duration),
      object_(&object),
      points_(std::move(points)),
      orientation_(orientation) {}

PathTween& PathTween::setLookAhead(float fraction) {
    lookAhead_ = std::clamp(fraction, 0.0f, 1.0f);
    return *this;
}

void PathTween::begin() {
    std::vector<Vec3> line;
    line.reserve(points_.size() + 1);
    // The line starts where the object is when the tween begins, not where it was at construction.
    line.push_back(object_->transform.position());
    line.insert(line.end(), points_.begin(), points_.end());
    line_ = Polyline(std::move(line));
}

void PathTween::apply(float p) {
    Transform& transform = object_->transform;
    // Progress outside 0..1 is held at the ends: 1.1 stays on the last point.
    const float distance = std::clamp(p, 0.0f, 1.0f) * line_.length();
    const Vec3 position = line_.pointAt(distance);
    transform.setPosition(position);
    if (orientation_ != PathOrientation::AlongPath) return;
    // The look-ahead is a share of the whole length: 0.1 on a line of 20 aims 2 units further on.
    Vec3 heading = line_.pointAt(distance + lookAhead_ * line_.length()) - position;
    // At the very end there is nothing ahead: keep facing the way of the last stretch.
    if (glm::length(heading) < 1e-5f) heading = line_.directionAt(distance);
    faceAlong(transform, heading);
}

}  // namespace engine
