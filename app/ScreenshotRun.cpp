/*
 * Steps the loaded world a number of frames, then draws it once offscreen and writes the picture
 * to a file. The output file and the renderer are both tried before the first frame, so a long run
 * does not end in a failure that could have been known at the start.
 */
#include "app/ScreenshotRun.h"

#include <cstdio>
#include <fstream>

#include "app/Modules.h"
#include "engine/core/World.h"
#include "engine/draw/OffscreenRenderer.h"
#include "engine/platform/Screen.h"

namespace app {

namespace {

constexpr float kFrame = 1.0f / 60;

bool portrait(const engine::World& world) {
    const auto* screen = world.service<engine::Screen>();
    // Without a Screen service, or with a square screen, the picture is landscape.
    return screen && screen->height > screen->width;
}

}  // namespace

// The file is opened for appending as a test, which creates it when missing but does not empty an
// existing one.
int runScreenshot(engine::World& world, const Options& options) {
    // Found out before the frames run, not after.
    if (!std::ofstream(options.screenshot, std::ios::binary | std::ios::app)) {
        std::fprintf(stderr, "trackside: cannot write the screenshot %s\n", options.screenshot.c_str());
        return 1;
    }
    std::string why, note;
    auto renderer = engine::OffscreenRenderer::create(why, note);
    if (!renderer) {
        std::fprintf(stderr, "trackside: %s\n", why.c_str());
        return 1;
    }
    // A note comes with a working renderer, so it is printed and the run goes on.
    if (!note.empty()) std::fprintf(stderr, "trackside: %s\n", note.c_str());
    const long long frames = options.frames.value_or(1);
    for (long long frame = 0; frame < frames; ++frame) {
        world.step(kFrame);
        if (quitRequested(world)) break;
    }
    // Chosen after the frames have run, so the default follows the screen as the scene left it.
    const auto [width, height] =
        options.screenshotSize.value_or(portrait(world) ? std::pair{720, 1280} : std::pair{1280, 720});
    // The file is written only after drawing succeeded; either step leaves its reason in why.
    if (!renderer->draw(world, width, height, why) || !renderer->writePng(options.screenshot, why)) {
        std::fprintf(stderr, "trackside: %s\n", why.c_str());
        return 1;
    }
    std::printf("Screenshot of frame %lld written to %s (%dx%d, %d draw calls)\n", frames,
                options.screenshot.c_str(), width, height, renderer->stats().drawCalls);
    return 0;
}

}  // namespace app
