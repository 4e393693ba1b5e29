#include "engine/core/FrameLoop.h"

#include "engine/compat/Browser.h"
#include "engine/core/World.h"

namespace engine {

long long FrameLoop::run(World& world) {
    long long frames = 0;
    while (poll()) {
        world.step(frameSeconds());
        ++frames;
        if (!frameDone(world, frames)) break;
        // In a browser the page shows the frame and takes input only while the loop waits.
        compat::waitForBrowserFrame();
    }
    return frames;
}

}  // namespace engine
