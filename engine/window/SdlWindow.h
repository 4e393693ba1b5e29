#pragma once
// The game's desktop window: resizable, high-DPI aware, with an OpenGL 3.3 core context
// (multisampled where asked and the driver offers it) and vsync. What the context can do is the drawing
// path's to find out (FrameRenderer::create).

#include <memory>
#include <string>
#include <string_view>

union SDL_Event;

namespace engine {

class SdlWindow {
public:
    // Null, with why set to one line, when there is no display or no OpenGL 3.3 core context here.
    // SDL's offscreen and dummy drivers are no display: their windows are never seen.
    static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height, std::string& why,
                                           int samples = 4);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    bool pollEvent(SDL_Event& event);
    void swap();
    void toggleFullscreen();
    // Drawable pixels (more than points on high-DPI displays).
    void drawableSize(int& width, int& height) const;
    float pixelsPerPoint() const;
    // The display's frames a second (60 where it does not say).
    float refreshRate() const;
    // Seconds on a steady clock, for measuring frames.
    static double now();
    static void sleep(double seconds);
    // Whether an SDL video driver of that name puts windows on a display someone sees.
    static bool showsWindows(std::string_view videoDriver);

private:
    SdlWindow() = default;
    void* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool controllers_ = false;  // the game-controller subsystem is up
};

}  // namespace engine
