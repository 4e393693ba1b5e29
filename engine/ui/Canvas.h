#pragma once
// The root of a piece of UI. A screen-space canvas covers the screen: its rect is the screen and it
// places its own object (overlay: world units are pixels; camera: a plane planeDistance in front of
// worldCamera, scaled so one unit is one pixel). A world-space canvas sits where its transform puts it.
// A canvas gets a RectTransform when it wakes if its object has none.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/FieldType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera;
class Transform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

inline EnumTable enumTable(RenderMode) {
    static const EnumEntry table[] = {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                      {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                      {"WorldSpace", RenderMode::WorldSpace}};
    return table;
}

class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera of a ScreenSpaceCamera canvas (without one it behaves as an overlay), or the camera
    // that looks at a WorldSpace canvas (without one, the main camera).
    Ref<Camera> worldCamera;
    // Higher orders are drawn, and take the pointer, above lower ones.
    int sortingOrder = 0;
    float planeDistance = 100;

    void awake() override;

    // No canvas above it in the hierarchy: a root canvas decides how its whole tree is shown.
    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // Null when the canvas is drawn straight onto the screen in pixels.
    Camera* eventCamera() const;
    // Its rect is the screen and it places its own object.
    bool coversScreen() const;
    Vec2 screenSize() const;

    // Puts a screen-covering canvas's object where the screen is (its rect pivot at pivot * screen size).
    void placeOnScreen(Transform& transform, const Vec2& pivot) const;
    // World point of this canvas's tree -> screen pixels.
    Vec2 worldToScreen(const Vec3& world) const;
    // The line of world points that show at a screen point.
    Ray screenRay(const Vec2& screen) const;
};

}  // namespace engine
