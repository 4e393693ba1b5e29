/*
 * Converts between screen pixels and world space, and chooses the camera a frame is seen through.
 * Cameras enter the world's DrawList as they are enabled, and the choice is made from that list
 * alone. Both directions of the projection are built on the same half extents and screen size, so
 * a change to one needs the matching change in the other. Of the object's transform they read
 * position and rotation, not scale.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"

namespace engine {

TRACKSIDE_COMPONENT(Camera) {
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("orthographic", &Camera::orthographic);
    t.field("orthographicSize", &Camera::orthographicSize);
    t.field("nearClip", &Camera::nearClip);
    t.field("farClip", &Camera::farClip);
    t.field("backgroundColor", &Camera::backgroundColor);
    t.field("depth", &Camera::depth);
    t.rule([](const Camera& c, RuleReport& r) {
        if (c.fieldOfView <= 0 || c.fieldOfView >= 180)
            r.fail("fieldOfView", "must be between 0 and 180 degrees");
        if (c.orthographicSize <= 0) r.fail("orthographicSize", "must be above 0");
        if (c.nearClip <= 0) r.fail("nearClip", "must be above 0");
        if (c.farClip <= c.nearClip) r.fail("farClip", "must be beyond nearClip");
    });
}

void Camera::onEnable() {
    if (DrawList* list = DrawList::of(*this)) list->add(*this);
}
void Camera::onDisable() {
    if (DrawList* list = DrawList::of(*this)) list->remove(*this);
}

Camera* Camera::main(const World& world) {
    const DrawList* list = world.service<DrawList>();
    if (!list) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : list->cameras()) {
        if (c->gameObject().tag != "MainCamera") continue;
        // The list's order is not the hierarchy's: a tie goes to the one the scene holds first.
        if (!best || c->depth > best->depth ||
            (c->depth == best->depth && hierarchyPrecedes(c->gameObject(), best->gameObject())))
            best = c;
    }
    return best;
}

Vec2 Camera::screenSize(const World* world) {
    // Stands in when there is no world or no Screen service, so callers get a size in either case.
    static const Screen fallback;
    const Screen* screen = world ? world->service<Screen>() : nullptr;
    const Screen& s = screen ? *screen : fallback;
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

Vec2 Camera::pixelSize() const {
    return screenSize(gameObject().world());
}

float Camera::aspect() const {
    const Vec2 size = pixelSize();
    // A screen of no height counts as square, which avoids a division by zero.
    return size.y > 0 ? size.x / size.y : 1.0f;
}

Vec2 Camera::halfExtents() const {
    // With a 60 degree view the half height at distance 1 is tan(30) = 0.577; on a 1920 x 1080
    // screen the half width is then 1.026.
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    const Vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const Vec2 half = halfExtents();
    // Orthographic, this is already -1..1 across the view: with a half height of 5, a point 2.5 up
    // gives 0.5, three quarters of the way up the screen. Perspective still has to divide by
    // depth, with 1e-6 in place of a depth too near zero.
    Vec2 ndc{local.x / half.x, local.y / half.y};
    // Behind the camera a perspective projection flips; the sign of z says so to the caller.
    if (!orthographic) ndc /= std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
    const Vec2 size = pixelSize();
    // Depth is passed on unchanged, since screenToWorldPoint() needs it to find the same point
    // again.
    return {(ndc.x + 1) * 0.5f * size.x, (ndc.y + 1) * 0.5f * size.y, local.z};
}

Vec2 Camera::screenToNdc(const Vec2& screen) const {
    const Vec2 size = pixelSize();
    return {screen.x / size.x * 2 - 1, screen.y / size.y * 2 - 1};
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
    // A perspective view widens with distance: at 60 degrees the top edge is 0.577 up at z = 1 and
    // 5.77 up at z = 10. An orthographic view is equally wide at every depth.
    const Vec2 view = screenToNdc(screen) * halfExtents() * (orthographic ? 1.0f : screen.z);
    return transform().position() + transform().rotation() * Vec3(view, screen.z);
}

Ray Camera::screenPointToRay(const Vec2& screen) const {
    const Vec2 view = screenToNdc(screen) * halfExtents();
    const Quat rotation = transform().rotation();
    // Orthographic rays are parallel and start on the near plane; perspective rays fan out from the eye.
    if (orthographic)
        return {transform().position() + rotation * Vec3(view, nearClip), rotation * Vec3(0, 0, 1)};
    // The ray passes through the view's point at distance 1; normalizing keeps Ray's promise of a
    // unit direction, so distances along it are not depths along the forward axis.
    return {transform().position(), glm::normalize(rotation * Vec3(view, 1))};
}

}  // namespace engine
