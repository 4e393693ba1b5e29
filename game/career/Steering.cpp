/*
 * Computes single steps of following: a damped one for position and a capped one for rotation.
 * Neither keeps state, so the caller holds the velocity between calls.
 */
#include "game/career/Steering.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Quat;
using engine::Vec3;

Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for any x from 0 up, so a long step cannot
    // blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = current - target;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 out = target + (change + temp) * decay;
    // Past the target: stop on it rather than swing back.
    if (glm::dot(target - current, out - target) > 0) {
        out = target;
        velocity = Vec3(0);
    }
    return out;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    // q and -q are the same rotation, hence abs; min keeps rounding from pushing acos out of
    // range.
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(from, to)));
    const float degrees = glm::degrees(2.0f * std::acos(cosHalf));
    if (degrees <= maxDegrees || degrees < 1e-4f) return to;
    // At 90 degrees apart and a cap of 9, it goes a tenth of the way.
    return glm::slerp(from, to, maxDegrees / degrees);
}

}  // namespace game
