#pragma once
// Critically damped follow of a moving point: eases in and out without overshooting, and keeps
// the velocity between calls so a chaser moves on smoothly when its target turns.

#include <algorithm>

#include "engine/core/Math.h"

namespace game {

inline engine::Vec3 smoothDamp(const engine::Vec3& current, const engine::Vec3& target,
                               engine::Vec3& velocity, float smoothTime, float deltaTime) {
    // A smoothing time of nothing would divide by zero; it means "be there", so a tiny one stands in.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const engine::Vec3 change = current - target;
    const engine::Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    engine::Vec3 result = target + (change + temp) * decay;
    // Past the target: stop on it rather than swing back.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = (result - target) / std::max(deltaTime, 1e-6f);
    }
    return result;
}

}  // namespace game
