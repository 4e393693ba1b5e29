/*
 * Moves each end angle, when the tween begins, to within half a turn of its start.
 */
#include "engine/tween/EulerTween.h"

#include <cmath>

namespace engine {

void EulerTween::begin() {
    ValueTween<Vec3>::begin();
    for (int axis = 0; axis < 3; ++axis) {
        float turn = std::fmod(end()[axis] - start()[axis], 360.0f);
        if (turn > 180) turn -= 360;
        // 350 to 10 arrives as -340 and becomes 20; exactly -180 becomes 180.
        if (turn <= -180) turn += 360;
        end()[axis] = start()[axis] + turn;
    }
}

}  // namespace engine
