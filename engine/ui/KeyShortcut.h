#pragma once
// A keyboard key for the control on the same object, acting through that control as a touch would:
// on a Slider with a step, holding the key moves the value by step (a fraction of the range) per
// second; on anything else (a Button, a hold-to-use control), the key going down presses the object
// and the key coming up releases it over the same object, so a button clicks. A shortcut works only
// while its control is shown and enabled, and while no ModalPanel outside it holds the input; a
// Return is left to a button with the keyboard focus (UiFocus.h). The window lists the active ones
// on its help overlay.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/input/Key.h"

namespace engine {

class KeyShortcut final : public Component {
public:
    Key key = Key::None;
    // A second key for the same control (the arrows beside W and S); None for none.
    Key alternateKey = Key::None;
    // The game controller's button or trigger for it (Key::Gamepad...); None for none.
    Key padKey = Key::None;
    // What the help overlay says the key does.
    std::string label;
    // Slider only: range fractions per second while held; negative moves towards the minimum.
    float step = 0;

    // The enabled shortcuts of the world, in the order they were enabled.
    static const std::vector<KeyShortcut*>& active(World& world);
    // "W / UpArrow / GamepadRightTrigger: Accelerate"
    std::string describe() const;

    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    bool held(const class Input& input, bool focusHasReturn) const;
    // A release not `over` the control is one away from it: a button does not click.
    void sendPointer(bool down, bool over = true);
    Transient<bool> pressed_;
    // The key went down while a panel held the input: it acts again once it has been let go.
    Transient<bool> waitForRelease_, heldBefore_;
};

}  // namespace engine
