/*
 * Takes the centre of the object's screen rect if it belongs to a canvas, and otherwise projects
 * its position through the main camera.
 */
#include "engine/ui/UiScreenLocator.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Vec2> UiScreenLocator::screenPointOf(const GameObject& object) const {
    // A rect without a canvas falls through to the camera.
    if (RectTransform* rect = object.getComponent<RectTransform>(); rect && rect->canvas())
        return rect->screenRect().center();
    const Camera* camera = Camera::main(world_);
    if (!camera) return std::nullopt;
    const Vec3 screen = camera->worldToScreenPoint(object.transform.position());
    if (screen.z <= 0) return std::nullopt;  // behind the camera
    return Vec2(screen);
}

}  // namespace engine
