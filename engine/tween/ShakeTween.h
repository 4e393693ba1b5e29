#pragma once
// Shakes a vector value (a position, Euler angles or a scale) around where it was and puts it back
// there at the end. The shake is a row of random offsets, `vibrato` of them per second, each one
// roughly opposite the one before; the value moves in straight lines from one to the next.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Random;

struct ShakeSettings {
    // Largest offset on each axis.
    Vec3 strength{1, 1, 1};
    // Offsets per second.
    int vibrato = 10;
    // 0..180 degrees: how far each offset's direction may stray from the reverse of the one before
    // (0 shakes back and forth on one line).
    float randomness = 90;
    // Round every value to whole units (pixels, degrees).
    bool snapping = false;
    // The offsets shrink to nothing over the duration.
    bool fadeOut = true;
};

class ShakeTween final : public Tween {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(const Vec3&)>;

    // The offsets are drawn from `random` now, so a run under the same seed shakes the same way.
    ShakeTween(Tweens& manager, Object* target, GameObject* owner, Getter get, Setter set, float duration,
               const ShakeSettings& settings, Random& random);

    const std::vector<Vec3>& offsets() const { return offsets_; }

protected:
    void begin() override { origin_ = get_(); }
    void apply(float p) override;

private:
    Getter get_;
    Setter set_;
    bool snapping_;
    Vec3 origin_{0};
    // Starts and ends with no offset.
    std::vector<Vec3> offsets_;
};

}  // namespace engine
