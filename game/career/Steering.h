#pragma once
// Smooth following for figures that walk after a target: position eased toward a goal (critically
// damped, no overshoot) and rotation turned toward one at a capped rate.

#include "engine/core/Math.h"

namespace game {

// Moves `current` toward `target`, reaching it in about smoothTime seconds; `velocity` carries over
// between calls.
engine::Vec3 smoothDamp(const engine::Vec3& current, const engine::Vec3& target, engine::Vec3& velocity,
                        float smoothTime, float deltaTime);

// Turns `from` toward `to` by at most maxDegrees.
engine::Quat rotateTowards(const engine::Quat& from, const engine::Quat& to, float maxDegrees);

}  // namespace game
