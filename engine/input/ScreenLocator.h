#pragma once
// Finds where an object shows on screen, so scripts and bots can tap objects by path. The UI
// module provides it (it knows rects, canvases and cameras); Input only asks.

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class ScreenLocator {
public:
    virtual ~ScreenLocator() = default;
    // The screen point a tap on the object should hit; none when it cannot be seen.
    virtual std::optional<Vec2> screenPointOf(const GameObject& object) const = 0;
};

}  // namespace engine
