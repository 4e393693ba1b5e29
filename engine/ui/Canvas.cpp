/*
 * Turns a canvas's render mode into geometry: which camera shows it, where its object stands and
 * how world points map to screen pixels and back. The placing and both conversions start from
 * eventCamera(), where null means that world units are pixels, so a ScreenSpaceCamera canvas
 * without a camera takes the overlay path. RectTransform calls placeOnScreen while syncing, for
 * canvases that cover the screen.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TRACKSIDE_COMPONENT(Canvas) {
    t.field("renderMode", &Canvas::renderMode);
    t.field("worldCamera", &Canvas::worldCamera);
    t.field("sortingOrder", &Canvas::sortingOrder);
    t.field("planeDistance", &Canvas::planeDistance);
    t.rule([](const Canvas& c, RuleReport& r) {
        // At 0 a perspective camera's visible height, and with it the canvas's scale, would be 0.
        if (c.planeDistance <= 0) r.fail("planeDistance", "must be above 0");
    });
}

void Canvas::awake() {
    if (!gameObject().getComponent<RectTransform>()) gameObject().addComponent<RectTransform>();
}

bool Canvas::isRootCanvas() const {
    const GameObject* parent = gameObject().parent();
    return !parent || !parent->getComponentInParent<Canvas>();
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk goes on past the first canvas it meets, so the topmost wins: with canvases on A > B
    // > C, a call on C returns A.
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) root = c;
    return *root;
}

Camera* Canvas::eventCamera() const {
    switch (renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return worldCamera.get();
        case RenderMode::WorldSpace:
            if (Camera* c = worldCamera.get()) return c;
            return gameObject().world() ? Camera::main(*gameObject().world()) : nullptr;
    }
    return nullptr;
}

bool Canvas::coversScreen() const {
    return renderMode != RenderMode::WorldSpace && isRootCanvas();
}

Vec2 Canvas::screenSize() const {
    return Camera::screenSize(gameObject().world());
}

void Canvas::placeOnScreen(Transform& t, const Vec2& pivot) const {
    const Vec2 size = screenSize();
    const Vec2 pivotOnScreen = pivot * size;
    const Camera* camera = eventCamera();
    if (!camera) {
        t.setPosition(Vec3(pivotOnScreen, 0));
        t.setRotation(Quat(1, 0, 0, 0));
        t.localScale = Vec3(1, 1, 1);
        return;
    }
    // One canvas unit covers one pixel at planeDistance.
    const float visibleHeight = camera->orthographic
                                    ? 2 * camera->orthographicSize
                                    : 2 * planeDistance * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    // World units per pixel: an orthographicSize of 5 shows 10 units, so on a screen 1000 pixels
    // high the unit is 0.01.
    const float unit = visibleHeight / size.y;
    t.setPosition(camera->screenToWorldPoint(Vec3(pivotOnScreen, planeDistance)));
    t.setRotation(camera->transform().rotation());
    // The parent's scale multiplies localScale, so it is divided out: a unit of 0.01 under a
    // parent scaled by 2 is stored as 0.005.
    const Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3(1, 1, 1);
    t.localScale = Vec3(unit) / parentScale;
}

Vec2 Canvas::worldToScreen(const Vec3& world) const {
    if (const Camera* camera = eventCamera()) return Vec2(camera->worldToScreenPoint(world));
    return Vec2(world);
}

Ray Canvas::screenRay(const Vec2& screen) const {
    if (const Camera* camera = eventCamera()) return camera->screenPointToRay(screen);
    // Overlay: pixels are world units and the screen looks down +z.
    return {Vec3(screen, -1.0e4f), Vec3(0, 0, 1)};
}

}  // namespace engine
