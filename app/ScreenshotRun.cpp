#include "app/ScreenshotRun.h"

#include <cstdio>
#include <fstream>

#include "app/Modules.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/RenderStage.h"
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

// Headless frames up to the one pictured (or a quit request), which the render stage draws
// offscreen: at the asked size, else 1280 x 720, or 720 x 1280 when the screen is portrait then.
class ScreenshotLoop final : public engine::FrameLoop {
public:
    ScreenshotLoop(engine::World& world, const Options& options, engine::OffscreenRenderer& renderer)
        : world_(world),
          options_(options),
          renderer_(renderer),
          frames_(options.frames.value_or(1)),
          stage_([this] { draw(); }) {
        world.addSystem(stage_, engine::SystemOrder::Drawing);
    }
    ~ScreenshotLoop() override { world_.removeSystem(stage_); }

    long long framesToRun() const { return frames_; }
    // False, with why set, when the frame could not be drawn (or none was).
    bool drawn(std::string& why) const {
        why = why_;
        return size_.first > 0 && why_.empty();
    }
    std::pair<int, int> size() const { return size_; }

private:
    bool poll() override { return stepped_ < frames_; }
    float frameSeconds() override {
        ++stepped_;
        return kFrame;
    }
    void draw() {
        // Only the frame pictured, or the one a quit request ends the run on.
        if (stepped_ < frames_ && !quitRequested(world_)) return;
        size_ =
            options_.screenshotSize.value_or(portrait(world_) ? std::pair{720, 1280} : std::pair{1280, 720});
        renderer_.draw(world_, size_.first, size_.second, why_);
    }
    bool frameDone(engine::World& world, long long) override { return !quitRequested(world); }

    engine::World& world_;
    const Options& options_;
    engine::OffscreenRenderer& renderer_;
    const long long frames_;
    long long stepped_ = 0;
    engine::RenderStage stage_;
    std::pair<int, int> size_{0, 0};
    std::string why_;
};

}  // namespace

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
    if (!note.empty()) std::fprintf(stderr, "trackside: %s\n", note.c_str());
    ScreenshotLoop loop(world, options, *renderer);
    loop.run(world);
    const long long frames = loop.framesToRun();
    const auto [width, height] = loop.size();
    if (!loop.drawn(why) || !renderer->writePng(options.screenshot, why)) {
        std::fprintf(stderr, "trackside: %s\n", why.c_str());
        return 1;
    }
    std::printf("Screenshot of frame %lld written to %s (%dx%d, %d draw calls)\n", frames,
                options.screenshot.c_str(), width, height, renderer->stats().drawCalls);
    return 0;
}

}  // namespace app
