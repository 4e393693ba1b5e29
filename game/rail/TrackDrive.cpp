/*
 * Works out how one drive setting changes a cart's speed: one method pushes toward the target, the
 * other only slows. Both return a change and store nothing.
 */
#include "game/rail/TrackDrive.h"

#include <algorithm>
#include <cmath>

namespace game {

float TrackDrive::speedChange(float factor, float speed, float dt) const {
    // Both lets the factor's sign alone choose the way, like Forward.
    const float push = direction == DriveDirection::Backward ? -factor : factor;
    if (push == 0 || dt <= 0) return 0;
    const float target = push > 0 ? targetSpeed : -targetSpeed;
    const float gap = target - speed;
    // A cart already past the target in the push's own way gets no braking here.
    if ((push > 0) != (gap > 0)) return 0;
    // Factor 0.5, maxForce 2 and dt 0.02 allow a change of 0.02; a smaller gap is closed exactly.
    const float most = maxForce * std::abs(push) * dt;
    return std::clamp(gap, -most, most);
}

float TrackDrive::slowing(float speed, float dt) const {
    if (maxForce <= 0 || dt <= 0) return 0;
    if (direction == DriveDirection::Forward && speed <= 0) return 0;
    if (direction == DriveDirection::Backward && speed >= 0) return 0;
    const float over = std::abs(speed) - std::max(0.0f, targetSpeed);
    if (over <= 0) return 0;
    const float change = std::min(over, maxForce * dt);
    return speed > 0 ? -change : change;
}

}  // namespace game
