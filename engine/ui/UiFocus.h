#pragma once
// Keyboard focus for the menus, for a player without a mouse (or with a game controller, whose
// d-pad and A the window turns into the arrows and Return). Nothing has focus until a move key is
// pressed: Tab steps through the buttons in reading order, an arrow goes to the nearest button that
// way; Return presses the focused button as a tap would (down, then up over it). Only buttons that
// can be pressed are offered: shown, interactable, on top where they stand (not under a lock cover
// or another panel) and inside the ModalPanel holding the input, if any. A key that an enabled
// KeyShortcut binds stays that shortcut's (the driving controls keep their arrows), and while a
// button has focus, Return is the focus's, not a shortcut's. The drawer rings the focused button.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Button;
class GameObject;
class Input;
class UiInput;
class World;

class UiFocus {
public:
    explicit UiFocus(World& world) : world_(world) {}

    // Button's onEnable and onDisable.
    void add(Button& button) { buttons_.push_back(&button); }
    void remove(Button& button);

    // The focused button, null when none (or it can no longer be pressed).
    Button* focused() const;
    // UiInput's beginFrame, after the press routing.
    void step(const Input& input, UiInput& ui);

private:
    bool pressable(Button& button, const UiInput& ui) const;
    std::vector<Button*> candidates(const UiInput& ui) const;
    void move(Vec2 direction, const UiInput& ui);
    void tab(const UiInput& ui);
    void press(Button& button, UiInput& ui);

    World& world_;
    std::vector<Button*> buttons_;
    Ref<Button> focused_;
};

}  // namespace engine
