/*
 * handle takes one SDL event at a time and either passes it to Input or returns a WindowAction for
 * the caller to act on. Mouse positions go through toReference, which relies on the numbers last
 * given to setViewport, and are then dropped or held to the play area before Input sees them.
 * Flags kept between events (a dropped press, a pinch, each trigger's held state) pair a release
 * with its press. The key tables are plain lookups: a code they don't list gives no key, and the
 * event is ignored.
 */
#include "engine/window/SdlInputMapper.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/input/Input.h"
#include "engine/input/Key.h"

namespace engine {

namespace {

// The finger that mirrors the mouse in a pinch.
constexpr int kPinchFinger = 1;

// Looks at keycodes, which follow the keyboard layout, not at scancodes, which follow the place of
// the key.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
        // Android's Back button arrives as this code, so it acts as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_F3:
            return Key::F3;
        default:
            break;
    }
    // Counts on A to Z being consecutive in Key: for c the offset from a is 2, which gives the key
    // two after Key::A.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return digitKey(code - SDLK_0);
    // SDL numbers the keypad 1 to 9 and puts 0 after 9, so 0 needs its own line below. Keypad 7 is
    // 6 past keypad 1, and adding 1 gives digit 7.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return digitKey(code - SDLK_KP_1 + 1);
    if (code == SDLK_KP_0) return Key::Alpha0;
    return std::nullopt;
}

std::optional<Key> keyOfButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Key::GamepadA;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::GamepadB;
        case SDL_CONTROLLER_BUTTON_X:
            return Key::GamepadX;
        case SDL_CONTROLLER_BUTTON_Y:
            return Key::GamepadY;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Key::GamepadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Key::GamepadRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::GamepadDPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::GamepadDPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::GamepadDPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::GamepadDPadRight;
        case SDL_CONTROLLER_BUTTON_BACK:
            return Key::GamepadBack;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::GamepadStart;
        default:
            return std::nullopt;
    }
}

// A trigger counts as pressed past half way and as released below a quarter, so a finger resting
// on it does not chatter.
constexpr Sint16 kTriggerDown = 16384;
constexpr Sint16 kTriggerUp = 8192;

// A second meaning for some of the buttons in keyOfButton. A button found in both tables presses
// two keys.
std::optional<Key> menuKeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Return;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::Escape;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::UpArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::DownArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::LeftArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::RightArrow;
        default:
            return std::nullopt;
    }
}

}  // namespace

// SDL must still have its controller subsystem up here. SdlWindow's destructor shuts that down, so
// the mapper has to be destroyed before the window.
SdlInputMapper::~SdlInputMapper() {
    for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
}

void SdlInputMapper::setViewport(const Viewport& viewport, int drawableHeight, float pixelsPerPoint,
                                 Vec2 playArea) {
    viewport_ = viewport;
    // Kept for flipping y, as SDL counts down from the top and the play area up from the bottom.
    drawableHeight_ = drawableHeight;
    pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
    playArea_ = playArea;
}

// The result is not clamped: a point in a letterbox bar comes out negative or beyond the play
// area, which is how inPlayArea recognises it.
Vec2 SdlInputMapper::toReference(int x, int y) const {
    // Window points from the top-left -> drawable pixels from the bottom-left -> the play area.
    const float px = static_cast<float>(x) * pixelsPerPoint_;
    // With a drawable height of 1440, 2 pixels per point, a viewport at 0,0 and scale 2, window
    // point (100, 50) is pixel (200, 1340) and reference point (100, 670).
    const float py = static_cast<float>(drawableHeight_) - static_cast<float>(y) * pixelsPerPoint_;
    const float scale = viewport_.scale > 0 ? viewport_.scale : 1;
    return {(px - static_cast<float>(viewport_.x)) / scale, (py - static_cast<float>(viewport_.y)) / scale};
}

// Acts only when a threshold is crossed. Values of 10000, 17000, 12000 and 8000 press at 17000,
// stay held at 12000 and release at 8000.
void SdlInputMapper::trigger(Uint8 axis, Sint16 value) {
    const bool left = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    if (!left && axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return;
    bool& held = left ? leftTriggerHeld_ : rightTriggerHeld_;
    const Key key = left ? Key::GamepadLeftTrigger : Key::GamepadRightTrigger;
    if (!held && value >= kTriggerDown) {
        held = true;
        input_.pressKey(key);
    } else if (held && value < kTriggerUp) {
        held = false;
        input_.releaseKey(key);
    }
}

// The edges count as inside, so a point clamped by ontoPlayArea passes too.
bool SdlInputMapper::inPlayArea(const Vec2& p) const {
    return p.x >= 0 && p.y >= 0 && p.x <= playArea_.x && p.y <= playArea_.y;
}

// A window of a pixel or two maps its points far beyond the screen it shows: they are kept on it.
Vec2 SdlInputMapper::ontoPlayArea(const Vec2& p) const {
    return {std::clamp(p.x, 0.0f, playArea_.x), std::clamp(p.y, 0.0f, playArea_.y)};
}

void SdlInputMapper::pointerMoved(const Vec2& at) {
    const Vec2 position = ontoPlayArea(at);
    input_.movePointer(position);
    // Mirrors the clamped mouse through the centre: around (600, 300), a mouse at (650, 320) puts
    // the finger at (550, 280). The mirrored point can leave the play area on the other side, so
    // it is clamped as well.
    if (pinching_) input_.moveTouch(kPinchFinger, ontoPlayArea(pinchCentre_ * 2.0f - position));
}

void SdlInputMapper::button(Uint8 button, bool down) {
    const auto press = [&](Key key) { down ? input_.pressKey(key) : input_.releaseKey(key); };
    if (const auto key = keyOfButton(button)) press(*key);
    // The menus' keys, for a player on the sofa.
    if (const auto key = menuKeyOfButton(button)) press(*key);
}

WindowAction SdlInputMapper::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return WindowAction::Quit;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return WindowAction::FocusLost;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return WindowAction::FocusGained;
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED:
                    return WindowAction::Hidden;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                // Exposed also comes for a window that was already visible, so the caller can get
                // Shown repeatedly with no Hidden between.
                case SDL_WINDOWEVENT_EXPOSED:
                    return WindowAction::Shown;
                // SDL sends this for size changes made by the program as well as by the user,
                // unlike SDL_WINDOWEVENT_RESIZED.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return WindowAction::Resized;
                default:
                    return WindowAction::None;
            }
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return WindowAction::None;
            {
                const Vec2 at = toReference(event.button.x, event.button.y);
                // Set anew on each left press, so a flag left from a release that never came does
                // not outlive the next press.
                pressDropped_ = !inPlayArea(at);
                if (pressDropped_) return WindowAction::None;
                input_.pressPointer(at);
                // Ctrl is read only at the press: pressing or letting go of it during the drag
                // neither starts nor ends a pinch.
                if (SDL_GetModState() & KMOD_CTRL) {
                    pinching_ = true;
                    pinchCentre_ = at;
                    input_.beginTouch(kPinchFinger, at);
                }
            }
            return WindowAction::None;
        case SDL_MOUSEMOTION:
            pointerMoved(toReference(event.motion.x, event.motion.y));
            return WindowAction::None;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return WindowAction::None;
            // Reads and clears the flag in one step, so just one release is swallowed.
            if (std::exchange(pressDropped_, false)) return WindowAction::None;
            // The last position goes in before the release, so that the pointer and the pinch
            // finger are lifted where the button came up.
            pointerMoved(toReference(event.button.x, event.button.y));
            input_.releasePointer();
            if (pinching_) input_.endTouch(kPinchFinger);
            pinching_ = false;
            return WindowAction::None;
        case SDL_MOUSEWHEEL:
            input_.scroll({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            return WindowAction::None;
        case SDL_KEYDOWN:
            // A key held down keeps sending this event; one hold must count as one press.
            if (event.key.repeat) return WindowAction::None;
            if (event.key.keysym.sym == SDLK_F11) return WindowAction::ToggleFullscreen;
            if (event.key.keysym.sym == SDLK_F1) return WindowAction::ToggleHelp;
            if (const auto key = keyOf(event.key.keysym.sym)) input_.pressKey(*key);
            return WindowAction::None;
        case SDL_KEYUP:
            if (const auto key = keyOf(event.key.keysym.sym)) input_.releaseKey(*key);
            return WindowAction::None;
        // Comes in addition to the key event, so a typed letter reaches Input both as a key and as
        // text.
        case SDL_TEXTINPUT:
            input_.typeText(event.text.text);
            return WindowAction::None;
        // In this event which is a device index, as SDL_GameControllerOpen expects; in button and
        // axis events it is an instance id.
        case SDL_CONTROLLERDEVICEADDED:
            // Opening the controller is what makes SDL send its button events.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
                controllers_.push_back(controller);
            return WindowAction::None;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            button(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            return WindowAction::None;
        case SDL_CONTROLLERAXISMOTION:
            trigger(event.caxis.axis, event.caxis.value);
            return WindowAction::None;
        default:
            return WindowAction::None;
    }
}

}  // namespace engine
