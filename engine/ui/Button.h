#pragma once
// A pressable UI element. A click is a press and a release over the button while it is active and
// interactable; it performs the click actions from scene data, then the listeners added from code.

#include <functional>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Math.h"
#include "engine/core/Transient.h"

namespace engine {

class RectTransform;

class Button final : public Component {
public:
    bool interactable = true;
    std::vector<ClickAction> onClick;
    // How the button's picture is tinted in each state.
    Color normalColor = Color::white();
    Color highlightedColor{0.92f, 0.92f, 0.92f, 1};
    Color pressedColor{0.7f, 0.7f, 0.7f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};

    void addListener(std::function<void()> listener) { listeners_.add(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    // What a click does, also when code or a countdown stands in for the player (ignores interactable).
    void performAllClickActions();
    bool isPressed() const { return pressed_.get(); }
    // The state colour now: disabled over pressed over hovered (the pointer over it) over normal.
    Color stateColor(bool hovered) const;
    // The state colour of the button's picture on rect, hovered while the world's pointer is over it.
    Color shownColor(RectTransform& rect) const;

    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onEnable() override;
    void onDisable() override;

private:
    ListenerList<> listeners_;
    Transient<bool> pressed_;
};

}  // namespace engine
