#include "engine/window/SdlWindow.h"

#include <SDL.h>

#include "engine/compat/Browser.h"
#include "engine/compat/Gl.h"

namespace engine {

namespace {

SDL_Window* makeWindow(const std::string& title, int width, int height, int samples) {
    // OpenGL 3.3 core, or OpenGL ES 3.0 in the browser build.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, compat::kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, compat::kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        compat::kGlEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

bool SdlWindow::showsWindows(std::string_view videoDriver) {
    return !videoDriver.empty() && videoDriver != "offscreen" && videoDriver != "dummy";
}

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height, std::string& why,
                                           int samples) {
    // In a browser the frame loop yields once a frame itself (compat::waitForBrowserFrame); SDL's
    // own yield in each swap would come through a virtual call, which the stack unwinding there
    // does not cross. Other platforms ignore the hint.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Without a display SDL may still offer a window that nobody sees.
    if (const char* driver = SDL_GetCurrentVideoDriver(); !showsWindows(driver ? driver : "")) {
        why = std::string("no display to open a window on (SDL's \"") + (driver ? driver : "") +
              "\" video driver shows nothing)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    auto window = std::unique_ptr<SdlWindow>(new SdlWindow());
    SDL_Window* sdl = makeWindow(title, width, height, samples);
    SDL_GLContext context = sdl ? SDL_GL_CreateContext(sdl) : nullptr;
    if (!context && samples > 0) {
        // No multisampled context here: try a plain one.
        if (sdl) SDL_DestroyWindow(sdl);
        sdl = makeWindow(title, width, height, 0);
        context = sdl ? SDL_GL_CreateContext(sdl) : nullptr;
    }
    window->window_ = sdl;
    window->context_ = context;
    if (!context) {
        why = std::string("no OpenGL 3.3 core context for the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Without a controller subsystem the window still works, on keys and the mouse.
    window->controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // Adaptive vsync where offered, else plain vsync.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    return window;
}

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// False means the queue is empty, so a caller can loop on this to drain it.
bool SdlWindow::pollEvent(SDL_Event& event) {
    return SDL_PollEvent(&event) != 0;
}

void SdlWindow::swap() {
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

void SdlWindow::toggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(static_cast<SDL_Window*>(window_),
                            fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::drawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width, &height);
}

float SdlWindow::pixelsPerPoint() const {
    int points = 0, unused = 0, pixels = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &points, &unused);
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &pixels, &unused);
    // A window 1280 points wide with 2560 drawable pixels gives 2. A width of 0 gives 1 instead of
    // a division by zero.
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

float SdlWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(static_cast<SDL_Window*>(window_));
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return static_cast<float>(mode.refresh_rate);
}

void SdlWindow::sleep(double seconds) {
    // A browser paces the frames itself (compat::waitForBrowserFrame): a sleep would miss one.
    if (compat::kBrowser) return;
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000));
}

// The counter's starting point is arbitrary, so only differences between two calls mean anything.
double SdlWindow::now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace engine
