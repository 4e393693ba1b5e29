#include "engine/core/FrameLoop.h"

#include "engine/core/World.h"

namespace engine {

long long FrameLoop::run(World& world) {
    long long frames = 0;
    while (poll()) {
        world.step(frameSeconds());
        ++frames;
        if (!frameDone(world, frames)) break;
    }
    return frames;
}

}  // namespace engine
