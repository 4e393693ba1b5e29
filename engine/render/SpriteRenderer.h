#pragma once
// Draws a sprite (a picture by name) as a flat quad in the x-y plane of its object.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer final : public Renderer {
public:
    std::string sprite;
    // Tint; alpha 0 makes the sprite invisible.
    Color color = Color::white();
    // Higher orders draw on top of lower ones.
    int sortingOrder = 0;
    bool flipX = false;
    // The sprite's size in world units before the transform's scale.
    Vec2 size{1, 1};

    // The drawn size: size times the object's world scale.
    Vec2 boundsSize() const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
