#pragma once
// What a pointer press or release hands to onPointerDown / onPointerUp.

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEvent {
    // Screen pixels from the bottom-left: where the pointer is now.
    Vec2 position{0, 0};
    // Where the press began.
    Vec2 pressPosition{0, 0};
    // The finger (0 for the mouse).
    int pointerId = 0;
    // The object that took the press: a UI element or a collider's object.
    GameObject* pressed = nullptr;
    // On release: the object that would take a press at the release point (null over nothing).
    GameObject* current = nullptr;
    // The point pressed on the collider, or on the UI rect's plane.
    Vec3 worldPosition{0, 0, 0};

    // Released over the object that took the press: what makes a click.
    bool releasedOverPressed() const { return pressed && current == pressed; }
};

}  // namespace engine
