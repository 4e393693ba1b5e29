/*
 * Finds the scene object under a screen point. pick() tries pick3D() first and pick2D() only when
 * that gives nothing, so a 3D hit wins even over a 2D collider nearer the camera. Both cast a ray
 * from the same main camera, filter through takesPress(), and find nothing when their physics
 * service is absent.
 */
#include "engine/pick/PhysicsPicker.h"

#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {
// A collider that takes the press: solid, or a trigger whose object wants presses.
template <class C>
bool takesPress(const C& collider) {
    return !collider.isTrigger || UiRaycaster::handlesPointer(collider.gameObject());
}
}  // namespace

PhysicsPicker& PhysicsPicker::install(World& world) {
    if (PhysicsPicker* existing = world.service<PhysicsPicker>()) return *existing;
    PhysicsPicker& picker = world.own(std::make_unique<PhysicsPicker>(world));
    world.setService<ScenePicker>(&picker);
    return picker;
}

std::optional<ScenePicker::Hit> PhysicsPicker::pick(const Vec2& screen) const {
    const Camera* camera = Camera::main(world_);
    if (!camera) return std::nullopt;
    if (auto hit = pick3D(*camera, screen)) return hit;
    return pick2D(*camera, screen);
}

std::optional<ScenePicker::Hit> PhysicsPicker::pick3D(const Camera& camera, const Vec2& screen) const {
    Physics* physics = world_.service<Physics>();
    if (!physics) return std::nullopt;
    const Ray ray = camera.screenPointToRay(screen);
    // The first hit that takes the press wins and nothing is sorted here, so the nearest object is
    // picked only while raycastAll returns hits nearest first.
    for (const RaycastHit& hit : physics->raycastAll(ray.origin, ray.direction, camera.farClip))
        if (hit.collider && takesPress(*hit.collider)) return Hit{&hit.gameObject(), hit.point};
    return std::nullopt;
}

std::optional<ScenePicker::Hit> PhysicsPicker::pick2D(const Camera& camera, const Vec2& screen) const {
    Physics2D* physics = world_.service<Physics2D>();
    if (!physics) return std::nullopt;
    const Ray ray = camera.screenPointToRay(screen);
    // A ray almost parallel to the z = 0 plane would make the next division blow up.
    if (std::abs(ray.direction.z) < 1e-6f) return std::nullopt;
    // Solves origin.z + along * direction.z = 0: origin z -10 and direction z 1 give 10. A
    // negative result means the plane lies behind the ray. Unlike pick3D(), farClip sets no limit
    // here.
    const float along = -ray.origin.z / ray.direction.z;
    if (along < 0) return std::nullopt;
    const Vec3 point = ray.at(along);
    if (Collider2D* collider = physics->overlapPoint(Vec2(point), AllLayers, &takesPress<Collider2D>))
        return Hit{&collider->gameObject(), point};
    return std::nullopt;
}

}  // namespace engine
