#pragma once
// A rail piece's centre line in its object's local space, for drawing: the renderer sweeps two rails
// and sleepers along it. Implemented by the game's track pieces; the engine knows them only as this.

#include "engine/core/Math.h"

namespace engine {

class RailCurve {
public:
    virtual ~RailCurve() = default;
    virtual float curveLength() const = 0;
    // Distances are clamped to 0..curveLength().
    virtual Vec3 localPointAt(float distance) const = 0;
    virtual Vec3 localTangentAt(float distance) const = 0;
};

}  // namespace engine
