#pragma once
// A view into the scene. It looks along its object's forward axis (+z), with +x to the right and
// +y up; screen points are pixels from the bottom-left corner of the screen.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SlotList.h"
#include "engine/render/Ray.h"

namespace engine {

class World;

class Camera final : public Component {
public:
    // Vertical, in degrees; ignored when orthographic.
    float fieldOfView = 60;
    bool orthographic = false;
    // Half the visible height in world units.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    // Cameras with a higher depth draw later, on top.
    float depth = 0;

    // The active, enabled camera on an object tagged "MainCamera" with the highest depth (the
    // first in the hierarchy among equals), or null. The one rule for which camera the frame is
    // drawn through and pointer presses are picked through; read from the world's DrawList, not
    // by searching the scene.
    static Camera* main(const World& world);

    // Screen size in pixels, from the world's Screen service (the default screen without one).
    static Vec2 screenSize(const World* world);
    Vec2 pixelSize() const;
    float aspect() const;

    // x, y in pixels; z is the distance in front of the camera along its forward axis.
    Vec3 worldToScreenPoint(const Vec3& world) const;
    // The point z units in front of the camera under the screen point (x, y).
    Vec3 screenToWorldPoint(const Vec3& screen) const;
    Ray screenPointToRay(const Vec2& screen) const;

    // Its place in the world's DrawList while enabled.
    SlotList<Camera>::Slot drawSlot;

    // Join and leave the world's DrawList.
    void onEnable() override;
    void onDisable() override;

private:
    // Half extents of the view at distance 1 (perspective) or in world units (orthographic).
    Vec2 halfExtents() const;
    // -1..1 across the screen.
    Vec2 screenToNdc(const Vec2& screen) const;
};

}  // namespace engine
