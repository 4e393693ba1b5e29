#pragma once
// The turn slider: the player drags its handle left or right of rest before a junction to choose
// the branch; let go, it springs back. A key or a controller's d-pad holds it at one end instead
// (TurnKey).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"
#include "engine/ui/Rect.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace game {

class TurnSlider : public engine::Component {
public:
    // Set while the slider is held; lives until the application ends.
    static inline bool Dragging = false;

    engine::Ref<engine::GameObject> Thumb;
    engine::Ref<engine::Canvas> canvas;

    void start() override;
    void update() override;
    void onPointerDown(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent& event) override;

    // Holds the handle at the left (-1) or right (1) end as a finger would, or lets go (0). A drag
    // comes first.
    void hold(int side) { heldSide_ = side; }

    // Handle moves closer to rest than this (screen pixels) choose no branch.
    static constexpr float deadZone = 5;

private:
    void follow(float touchX);
    void springBack();

    engine::Transient<engine::Vec3> initPos;
    engine::Transient<int> heldSide_;
    // The image's screen rectangle, y measured from the top of the screen.
    engine::Transient<engine::Rect> MyRect;
};

}  // namespace game
