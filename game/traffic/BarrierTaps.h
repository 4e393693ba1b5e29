#pragma once
// Takes the presses on the world of a traffic level and hands each to the barrier whose arm is
// nearest on screen, when it is within TapRadius pixels of it (at 720 pixels high; the radius grows
// with the screen), so a thumb need not land on the thin arm itself. It sits on a plane under the
// level that presses fall through to; the UI and a panel holding the input still come first.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider;
}

namespace game {

class Movement;

class BarrierTaps : public engine::Component {
public:
    // Each barrier's arm: the arm runs along its collider's x axis, and its barrier is the
    // Movement above it.
    std::vector<engine::Ref<engine::BoxCollider>> Arms;
    float TapRadius = 40;

    void onPointerDown(engine::PointerEvent& event) override;

    // The barrier a press at the screen point works, or null.
    Movement* barrierAt(const engine::Vec2& screen) const;
    // Pixels from the screen point to the arm as it stands now.
    float distanceTo(const engine::BoxCollider& arm, const engine::Vec2& screen) const;
};

}  // namespace game
