/*
 * Drives an already loaded world from a desktop window. Set-up makes the window, then the
 * renderer, then the mapper that turns window events into game input. Each pass of the loop then
 * sets the viewport, drains the waiting events, steps the world by the measured time, draws and
 * swaps. The mapper hands back the actions that concern the window, and the loop ends with 0 on
 * its quit action or when the game asks to quit.
 */
#include "app/WindowRun.h"

#include <SDL.h>

#include <cstdio>

#include "app/Modules.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/window/SdlInputMapper.h"
#include "engine/window/SdlWindow.h"

namespace app {

namespace {

// The help overlay: the window's own keys, then the shortcuts the current screen offers.
std::vector<std::string> helpLines(engine::World& world) {
    std::vector<std::string> lines = {"Keys", "Mouse: touch; drag: turn the camera, look around",
                                      "Ctrl + drag (pinch), wheel: zoom the orbit camera"};
    for (const engine::KeyShortcut* s : engine::KeyShortcut::active(world)) lines.push_back(s->describe());
    lines.push_back("F11: full screen");
    lines.push_back("F1: close this help");
    return lines;
}

}  // namespace

std::optional<int> runWindow(engine::World& world) {
    const engine::Screen* screen = world.service<engine::Screen>();
    const int width = screen ? screen->width : 1280, height = screen ? screen->height : 720;
    std::string why;
    auto window = engine::SdlWindow::open("Trackside", width, height, why);
    if (!window) {
        std::printf("No window: %s. Running headless instead.\n", why.c_str());
        return std::nullopt;
    }
    std::string note;
    // Declared after the window, so it is destroyed first on every return, while the window still
    // exists.
    auto renderer = engine::FrameRenderer::create(why, note);
    if (!renderer) {
        std::fprintf(stderr, "trackside: %s\n", why.c_str());
        return 1;
    }
    if (!note.empty()) std::printf("%s\n", note.c_str());
    std::printf("Window open: %s\n", window->description().c_str());

    engine::Input* input = world.service<engine::Input>();
    engine::Audio* audio = world.service<engine::Audio>();
    if (!input) return 1;
    engine::SdlInputMapper mapper(*input);
    bool help = false;
    // Read after the window and renderer are made, so their set-up time is not part of the first
    // step.
    double last = engine::SdlWindow::now();
    for (;;) {
        int drawableWidth = 0, drawableHeight = 0;
        window->drawableSize(drawableWidth, drawableHeight);
        const int referenceWidth = screen ? screen->width : width,
                  referenceHeight = screen ? screen->height : height;
        // Set before polling, so this pass's mouse positions are mapped with the current drawable
        // size.
        mapper.setViewport(engine::letterbox(drawableWidth, drawableHeight, referenceWidth, referenceHeight),
                           drawableHeight, window->pixelsPerPoint());
        SDL_Event event;
        while (window->pollEvent(event)) {
            switch (mapper.handle(event)) {
                case engine::WindowAction::Quit:
                    return 0;
                case engine::WindowAction::ToggleFullscreen:
                    window->toggleFullscreen();
                    break;
                case engine::WindowAction::ToggleHelp:
                    help = !help;
                    break;
                case engine::WindowAction::FocusLost:
                    // Pauses the sound device alone; the world keeps stepping and drawing without
                    // focus.
                    if (audio) audio->setDevicePaused(true);
                    break;
                case engine::WindowAction::FocusGained:
                    if (audio) audio->setDevicePaused(false);
                    break;
                default:
                    break;
            }
        }
        const double now = engine::SdlWindow::now();
        // World::step caps a long frame (a stall, a drag of the window) itself.
        world.step(static_cast<float>(now - last));
        // Keeps the reading made before the step, so time spent stepping, drawing and swapping
        // counts towards the next delta: readings of 5.000 and 5.016 give a step of 0.016 s.
        last = now;
        // Asked after the step, so a quit made during it ends the run before another draw.
        if (quitRequested(world)) return 0;
        renderer->setOverlay(help ? helpLines(world) : std::vector<std::string>{});
        renderer->draw(world, drawableWidth, drawableHeight, 0);
        window->swap();
    }
}

}  // namespace app
