#pragma once
// A panel that holds the input while it is shown: a pause panel, a help overlay, a dialog. While
// one is up, pointer presses and key shortcuts reach only what lies inside the top-most one (the
// last shown); a press elsewhere goes nowhere, neither to the UI around it nor to the world behind,
// and a shortcut elsewhere lets go of its control. Esc (the phone's back key) belongs to the
// top-most panel: its back() runs, by default the panel's onBack actions. A panel whose own control
// answers Esc through a KeyShortcut leaves onBack empty, and one with neither ignores Esc.
//
// Who holds the input is settled at the start of each frame (UiInput), so a key that closes a panel
// in that frame does not also reach what was under it; a shortcut blocked while its key went down
// waits for the key to be let go.

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"

namespace engine {

class ModalPanel : public Component {
public:
    std::vector<ClickAction> onBack;

    void onEnable() override;
    void onDisable() override;
    // What Esc does while this panel holds the input.
    virtual void back();
    // Whether it holds the input now; a panel that does not lets it pass to the one under it. Asked
    // at the start of each frame.
    virtual bool holdsInput() const { return true; }
};

}  // namespace engine
