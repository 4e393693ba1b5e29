#pragma once
// Routes the primary pointer to what is under it, at the start of every frame after Input has
// applied its events. A new press goes to the top-most UI element that takes the pointer
// (UiRaycaster); a press over UI stays with the UI and never reaches the world behind it.
// Otherwise it goes to the object the world's ScenePicker finds under the pointer (its collider).
// That object's components with an onPointerDown hook hear the press; the same object's
// onPointerUp hooks hear the release, wherever it happens (PointerEvent::current says what is
// under the pointer then), unless they were switched off or destroyed meanwhile.
// While a ModalPanel holds the input (see ModalPanel.h), only presses on what lies inside it are
// routed, and Esc runs its back().
// Once a frame, after the late updates, every enabled RectTransform is brought in line with its
// transform, from a list the rects keep up to date as they are enabled and disabled.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/ui/UiFocus.h"

namespace engine {

class Component;
class GameObject;
class ModalPanel;
class RectTransform;
class World;
struct PointerEvent;

class UiInput final : public System {
public:
    // Installs Input (if needed), then this system and the UI's ScreenLocator. What picks scene
    // objects (engine/pick's PhysicsPicker) is installed beside it by whoever wants presses on them.
    static UiInput& install(World& world);
    explicit UiInput(World& world);

    // The object holding the current press, or null.
    GameObject* pressedObject() const { return pressed_.get(); }
    // Whether a press at the screen point would be taken by the UI.
    bool isOverUi(const Vec2& screen) const;

    // RectTransform's onEnable and onDisable.
    void track(RectTransform& rect);
    void untrack(RectTransform& rect);

    // ModalPanel's onEnable and onDisable: the last one open is the top-most.
    void open(ModalPanel& panel);
    void close(ModalPanel& panel);
    // Whether input meant for the object acts this frame: no panel held the input when the frame
    // began, or the object lies inside the one that did.
    bool takesInput(const GameObject& object) const;

    // The menus' keyboard focus (UiFocus.h), moved and pressed at the start of each frame.
    UiFocus& focus() { return focus_; }
    const UiFocus& focus() const { return focus_; }
    // Hands a pointer press (down) or release to the object's pointer handlers, as a tap does.
    void deliver(GameObject& object, PointerEvent& event, bool down);

    void beginFrame() override;
    void afterLateUpdate() override;

private:
    struct Target {
        GameObject* object = nullptr;  // null: taken by UI that does not handle it
        Vec3 worldPoint{0, 0, 0};
    };
    std::optional<Target> pick(const Vec2& screen) const;
    // pick() as the panel holding the input lets it through.
    std::optional<Target> pickForPress(const Vec2& screen) const;

    World& world_;
    Ref<GameObject> pressed_;
    Vec2 pressPosition_{0, 0};
    int pointerId_ = 0;
    std::vector<RectTransform*> rects_;
    std::vector<ModalPanel*> panels_;
    // The receivers of the presses being sent, a send's own from where it began: a handler may
    // send again, and the list keeps its room between presses.
    std::vector<Ref<Component>> receivers_;
    Ref<ModalPanel> holder_;
    std::uint64_t layoutPass_ = 0;
    UiFocus focus_;
};

}  // namespace engine
