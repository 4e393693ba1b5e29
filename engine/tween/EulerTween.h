#pragma once
// A rotation tween in Euler degrees that turns each axis the short way round (350 to 10 is +20),
// so "rotate the z angle to 0" never spins a full turn the long way.

#include "engine/core/Math.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class EulerTween final : public ValueTween<Vec3> {
public:
    using ValueTween<Vec3>::ValueTween;

protected:
    void begin() override;
};

}  // namespace engine
