#include "app/WindowRun.h"

#include <SDL.h>

#include <cstdio>

#include "app/CommandLine.h"
#include "app/Modules.h"
#include "engine/audio/Audio.h"
#include "engine/compat/Browser.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/RenderStage.h"
#include "engine/core/World.h"
#include "engine/draw/EdgeFilter.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/draw/GlVersion.h"
#include "engine/draw/RenderTarget.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/window/SdlInputMapper.h"
#include "engine/window/SdlWindow.h"

namespace app {

namespace {

// The help overlay: the window's own keys, then the shortcuts the current screen offers.
std::vector<std::string> helpLines(engine::World& world) {
    std::vector<std::string> lines = {"Keys", "Mouse: touch; drag: turn the camera, look around",
                                      "Ctrl + drag (pinch), wheel: zoom the orbit camera",
                                      "Tab / arrows: move the focus in menus; Return: press it",
                                      "Escape: back (in a level: pause)"};
    for (const engine::KeyShortcut* s : engine::KeyShortcut::active(world)) lines.push_back(s->describe());
    lines.push_back("Controller: d-pad, A, B work the menus as arrows, Return, Escape");
    lines.push_back("F11: full screen");
    lines.push_back("F1: close this help");
    return lines;
}

// Frames at the display's rate, each advancing game time by the time it took; drawn in the render
// stage, then shown. The play area is worked out once a frame, where the frame is drawn, and the
// next frame's input is mapped through the area the player saw. Vsync paces the frames where it
// works; where a swap returns at once (a virtual display, a hidden window) the loop sleeps out the
// rest of the display's frame. While the window is hidden nothing is drawn; the Screen hears when
// the window loses focus or sight, so a level can pause.
class WindowLoop final : public engine::FrameLoop {
public:
    WindowLoop(engine::World& world, engine::SdlWindow& window, engine::FrameRenderer& renderer,
               engine::Screen& screen, engine::Input& input, std::unique_ptr<engine::EdgeFilter> edgeFilter)
        : world_(world),
          window_(window),
          renderer_(renderer),
          screen_(screen),
          mapper_(input),
          audio_(world.service<engine::Audio>()),
          stage_([this] { draw(); }),
          edgeFilter_(std::move(edgeFilter)) {
        noteDisplaySize();
        world.addSystem(stage_, engine::SystemOrder::Drawing);
    }
    ~WindowLoop() override { world_.removeSystem(stage_); }

private:
    void noteDisplaySize() {
        int width = 0, height = 0;
        window_.drawableSize(width, height);
        screen_.setDisplaySize(width, height);
        area_ = screen_.playAreaOn(width, height);
        refreshRate_ = window_.refreshRate();
    }

    bool poll() override {
        mapper_.setViewport(area_, screen_.displayHeight, window_.pixelsPerPoint(),
                            {static_cast<float>(screen_.width), static_cast<float>(screen_.height)});
        SDL_Event event;
        while (window_.pollEvent(event)) {
            switch (mapper_.handle(event)) {
                case engine::WindowAction::Quit:
                    return false;
                case engine::WindowAction::ToggleFullscreen:
                    window_.toggleFullscreen();
                    break;
                case engine::WindowAction::ToggleHelp:
                    help_ = !help_;
                    break;
                case engine::WindowAction::FocusLost:
                    if (audio_) audio_->setDevicePaused(true);
                    screen_.setPresence(false, screen_.visible);
                    break;
                case engine::WindowAction::FocusGained:
                    if (audio_) audio_->setDevicePaused(false);
                    screen_.setPresence(true, screen_.visible);
                    break;
                case engine::WindowAction::Hidden:
                    screen_.setPresence(screen_.focused, false);
                    break;
                case engine::WindowAction::Shown:
                    screen_.setPresence(screen_.focused, true);
                    break;
                case engine::WindowAction::Resized:
                    noteDisplaySize();
                    break;
                default:
                    break;
            }
        }
        return true;
    }

    float frameSeconds() override {
        const double now = engine::SdlWindow::now();
        const double seconds = now - last_;
        last_ = now;
        return static_cast<float>(seconds);
    }

    void draw() {
        if (!screen_.visible) return;
        const int width = screen_.displayWidth, height = screen_.displayHeight;
        area_ = screen_.playAreaOn(width, height);
        renderer_.setOverlay(help_ ? helpLines(world_) : std::vector<std::string>{});
        // A software rasteriser draws one sample a pixel into a picture the filter smooths onto
        // the window.
        if (edgeFilter_ && (!picture_ || picture_->width() != width || picture_->height() != height)) {
            std::string why;
            picture_ = engine::RenderTarget::create(width, height, engine::Antialiasing::EdgeFilter, why);
        }
        renderer_.draw(world_, area_, width, height, picture_ ? picture_->framebuffer() : 0);
        if (picture_) picture_->filterInto(*edgeFilter_, 0);
    }

    bool frameDone(engine::World& world, long long) override {
        if (quitRequested(world)) return false;
        if (screen_.visible) window_.swap();
        // Sleep out what is left of the display's frame, less a little for the sleep's own lateness.
        engine::SdlWindow::sleep(frameStart_ + 1.0 / refreshRate_ - engine::SdlWindow::now() - kSleepSlack);
        frameStart_ = engine::SdlWindow::now();
        return true;
    }

    engine::World& world_;
    engine::SdlWindow& window_;
    engine::FrameRenderer& renderer_;
    engine::Screen& screen_;
    engine::SdlInputMapper mapper_;
    engine::Audio* audio_;
    engine::RenderStage stage_;
    engine::Viewport area_;
    std::unique_ptr<engine::EdgeFilter> edgeFilter_;  // on a software rasteriser
    std::unique_ptr<engine::RenderTarget> picture_;
    bool help_ = false;
    double last_ = engine::SdlWindow::now();
    double frameStart_ = last_;
    float refreshRate_ = 60;
    static constexpr double kSleepSlack = 0.001;
};

}  // namespace

std::optional<int> runWindow(engine::World& world, const Options& options, bool playerAnswersSdks) {
    engine::Screen* screen = world.service<engine::Screen>();
    engine::Input* input = world.service<engine::Input>();
    if (!screen || !input) return 1;
    std::string why;
    const auto [windowWidth, windowHeight] = screen->windowSize();
    auto window = engine::SdlWindow::open("Trackside", windowWidth, windowHeight, why);
    // A software rasteriser pays for every sample: its window has one a pixel and an edge filter.
    const bool software = window && engine::hasGl33(why) && engine::isSoftwareRenderer();
    if (software) {
        // The plain window opens before the first closes: SDL's video left with no user would be
        // shut down, and once shut down beside a loaded OpenGL driver it no longer finds the X
        // server, so the game came up on the offscreen driver and quit for want of a display. The
        // browser's one canvas loses its context with the window holding it: there the first goes
        // first.
        if (engine::compat::kBrowser) window.reset();
        auto plain = engine::SdlWindow::open("Trackside", windowWidth, windowHeight, why, 0);
        window = std::move(plain);
    }
    if (!window || !engine::hasGl33(why)) {
        if (options.frames || !options.until.empty() || options.autoplay) {
            std::printf("No window: %s. Running headless instead.\n", why.c_str());
            return std::nullopt;
        }
        std::fprintf(stderr,
                     "trackside: %s; to run without a window use --headless (with --frames N, --until LINE "
                     "or --autoplay to end the run)\n",
                     why.c_str());
        return 1;
    }
    std::string note;
    auto renderer = engine::FrameRenderer::create(why, note);
    if (!renderer) {
        std::fprintf(stderr, "trackside: %s\n", why.c_str());
        return 1;
    }
    if (!note.empty()) std::printf("%s\n", note.c_str());
    std::unique_ptr<engine::EdgeFilter> edgeFilter;
    if (software && !(edgeFilter = engine::EdgeFilter::create(why))) {
        std::fprintf(stderr, "trackside: %s\n", why.c_str());
        return 1;
    }
    std::printf("Window open: %s%s\n", renderer->description().c_str(), software ? ", edge-filtered" : "");
    if (auto* platform = world.service<engine::Platform>()) platform->setPlayerAnswersSdks(playerAnswersSdks);
    WindowLoop(world, *window, *renderer, *screen, *input, std::move(edgeFilter)).run(world);
    return 0;
}

}  // namespace app
