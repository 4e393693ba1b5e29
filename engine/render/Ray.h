#pragma once
// A half-line from a camera into the scene: what a screen point looks at.

#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
