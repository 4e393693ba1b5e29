#pragma once
// Runs a world for a number of frames of one fixed length, as the headless runner does.

#include "engine/core/World.h"

namespace testsupport {

inline void stepFrames(engine::World& world, int frames, float frameSeconds = 1.0f / 60) {
    for (int i = 0; i < frames; ++i) world.step(frameSeconds);
}

}  // namespace testsupport
