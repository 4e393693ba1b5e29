/*
 * Draws the whole row of offsets in the constructor and afterwards only interpolates along it, so
 * apply uses no random numbers and the same p gives the same value. The offsets are added to
 * origin_, which begin reads before the first apply.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace engine {

namespace {

// Even over the unit sphere: equal slices of z cover equal areas, so z and the angle can be drawn
// separately.
Vec3 randomDirection(Random& random) {
    const float z = random.range(-1.0f, 1.0f);
    const float angle = random.range(0.0f, 2 * std::numbers::pi_v<float>);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// The reverse of `previous`, turned by up to `randomness` degrees about a random axis across it.
Vec3 nextDirection(const Vec3& previous, float randomness, Random& random) {
    Vec3 axis = glm::cross(previous, randomDirection(random));
    const float angle = glm::radians(random.range(-randomness, randomness));
    // A random direction parallel to `previous` gives no axis to normalize, so the direction is
    // simply reversed.
    if (glm::length(axis) < 1e-4f) return -previous;
    return glm::angleAxis(angle, glm::normalize(axis)) * -previous;
}

}  // namespace

ShakeTween::ShakeTween(Tweens& manager, Object* target, GameObject* owner, Getter get, Setter set,
                       float duration, const ShakeSettings& settings, Random& random)
    : Tween(manager, target, owner, duration),
      get_(std::move(get)),
      set_(std::move(set)),
      snapping_(settings.snapping) {
    // Never fewer than one offset: 10 per second over 0.25 s gives lround(2.5) = 3, and a zero
    // duration gives 1.
    const int shakes =
        std::max(1, static_cast<int>(std::lround(settings.vibrato * std::max(0.0f, duration))));
    const float randomness = std::clamp(settings.randomness, 0.0f, 180.0f);
    offsets_.reserve(static_cast<std::size_t>(shakes) + 2);
    offsets_.push_back(Vec3(0));
    Vec3 direction = randomDirection(random);
    for (int i = 0; i < shakes; ++i) {
        if (i > 0) direction = nextDirection(direction, randomness, random);
        // With 4 shakes the factors are 1, 0.75, 0.5 and 0.25.
        const float fade = settings.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(shakes) : 1;
        offsets_.push_back(direction * settings.strength * fade);
    }
    offsets_.push_back(Vec3(0));
}

void ShakeTween::apply(float p) {
    // The end is where it started, exactly, even when snapping would round it elsewhere.
    if (p >= 1) return set_(origin_);
    // With 5 entries, p = 0.625 gives 2.5, halfway between entries 2 and 3.
    const float along = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(offsets_.size() - 1);
    const auto i = std::min(static_cast<std::size_t>(along), offsets_.size() - 2);
    Vec3 value = origin_ + glm::mix(offsets_[i], offsets_[i + 1], along - static_cast<float>(i));
    if (snapping_) value = glm::round(value);
    set_(value);
}

}  // namespace engine
