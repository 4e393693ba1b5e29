#pragma once
// Turns the window's SDL events into the engine's Input: the left mouse button is the primary touch
// (down, drag, up); with Ctrl held, a drag is a two-finger pinch around where it began (finger 1
// mirrors the mouse); the wheel scrolls; keys go to Input's keys and typed text to its text. A game
// controller is opened when it is plugged in; its buttons and its two triggers are keys too
// (Key::GamepadA...), and it works the menus as the keyboard does: the d-pad presses the arrows, A
// Return and B Escape as well. Positions are turned from window points into the play area's
// reference pixels (bottom-left origin), through the letterbox. A press outside the play area (in a
// letterbox bar, or off a window too small to show it) is dropped with its release; a finger dragged
// out of it stays on its edge. Keys the front end keeps for itself (F1 help, F11 fullscreen) and window
// events come back as a WindowAction.

#include <SDL_stdinc.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Letterbox.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Input;

enum class WindowAction {
    None,
    Quit,
    ToggleFullscreen,
    ToggleHelp,
    FocusLost,
    FocusGained,
    Hidden,
    Shown,
    Resized
};

class SdlInputMapper {
public:
    explicit SdlInputMapper(Input& input) : input_(input) {}
    SdlInputMapper(const SdlInputMapper&) = delete;
    SdlInputMapper& operator=(const SdlInputMapper&) = delete;
    // Closes the controllers it opened.
    ~SdlInputMapper();

    // The play area in drawable pixels, and drawable pixels per window point (high-DPI displays);
    // playArea is its size in reference pixels (the Screen's width and height).
    void setViewport(const Viewport& viewport, int drawableHeight, float pixelsPerPoint, Vec2 playArea);
    WindowAction handle(const SDL_Event& event);
    // Window points -> reference pixels.
    Vec2 toReference(int x, int y) const;

private:
    void pointerMoved(const Vec2& position);
    void trigger(Uint8 axis, Sint16 value);
    void button(Uint8 button, bool down);
    bool inPlayArea(const Vec2& p) const;
    Vec2 ontoPlayArea(const Vec2& p) const;

    Input& input_;
    Viewport viewport_;
    int drawableHeight_ = 720;
    float pixelsPerPoint_ = 1;
    Vec2 playArea_{1280, 720};
    // The press was dropped: so is its release.
    bool pressDropped_ = false;
    bool pinching_ = false;
    Vec2 pinchCentre_{0, 0};
    std::vector<_SDL_GameController*> controllers_;
    bool leftTriggerHeld_ = false, rightTriggerHeld_ = false;
};

}  // namespace engine
