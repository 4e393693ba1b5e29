#pragma once
// Finds the UI element a screen point lands on. Elements that take the pointer: raycast-target
// images and texts, and an object without an image or text that has an enabled component
// handling pointer presses (touch areas, pointer actions, game components). An object whose
// images and texts are all not raycast targets is passed over whatever handles presses there: a
// press goes to what lies behind it. The top-most as drawn wins (UiOrder.h). Only active objects
// under an active, enabled root canvas count.

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class World;

struct UiHit {
    // The element under the point.
    GameObject* element = nullptr;
    // The element or its nearest ancestor with a pointer handler; null when nothing handles the
    // press (it is still taken by the UI, so it does not reach the world behind).
    GameObject* handler = nullptr;
    // The point on the element's rect, in world space.
    Vec3 worldPoint{0, 0, 0};
};

class UiRaycaster {
public:
    static std::optional<UiHit> raycast(const World& world, const Vec2& screen);
    // Has an active, enabled component overriding onPointerDown or onPointerUp.
    static bool handlesPointer(const GameObject& object);
    // Is a target of the search (the rule above).
    static bool receivesPointer(const GameObject& object);
};

}  // namespace engine
