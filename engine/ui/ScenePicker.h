#pragma once
// Finds the scene object a pointer press at a screen point lands on when no UI takes it: the
// object of the collider under the pointer (3D by a ray from the main camera, 2D by a point
// query). The physics-backed picker is offered as a World service; UiInput asks it.

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class ScenePicker {
public:
    struct Hit {
        GameObject* object = nullptr;
        // The point pressed on the collider.
        Vec3 worldPoint{0, 0, 0};
    };
    virtual ~ScenePicker() = default;
    virtual std::optional<Hit> pick(const Vec2& screen) const = 0;
};

}  // namespace engine
