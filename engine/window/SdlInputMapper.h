#pragma once
// Turns the window's SDL events into the engine's Input: the left mouse button is the primary touch
// (down, drag, up); with Ctrl held, a drag is a two-finger pinch around where it began (finger 1
// mirrors the mouse); the wheel scrolls; keys go to Input's keys and typed text to its text. A game
// controller is opened when it is plugged in; its buttons and its two triggers are keys too
// (Key::GamepadA...). Positions are
// turned from window points into the play area's reference pixels (bottom-left origin), through the
// letterbox. Keys the front end keeps for itself (F1 help, F11 fullscreen) and window events come back as a
// WindowAction.

#include <SDL_stdinc.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Letterbox.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Input;

enum class WindowAction { None, Quit, ToggleFullscreen, ToggleHelp, FocusLost, FocusGained, Resized };

class SdlInputMapper {
public:
    explicit SdlInputMapper(Input& input) : input_(input) {}
    SdlInputMapper(const SdlInputMapper&) = delete;
    SdlInputMapper& operator=(const SdlInputMapper&) = delete;
    // Closes the controllers it opened.
    ~SdlInputMapper();

    // The play area in drawable pixels, and drawable pixels per window point (high-DPI displays).
    void setViewport(const Viewport& viewport, int drawableHeight, float pixelsPerPoint);
    WindowAction handle(const SDL_Event& event);
    // Window points -> reference pixels.
    Vec2 toReference(int x, int y) const;

private:
    void pointerMoved(const Vec2& position);
    void trigger(Uint8 axis, Sint16 value);

    Input& input_;
    Viewport viewport_;
    int drawableHeight_ = 720;
    float pixelsPerPoint_ = 1;
    bool pinching_ = false;
    Vec2 pinchCentre_{0, 0};
    std::vector<_SDL_GameController*> controllers_;
    bool leftTriggerHeld_ = false, rightTriggerHeld_ = false;
};

}  // namespace engine
