/*
 * Derives world placement by walking up the owner's parents, and turns world values passed to the
 * setters back into local ones. The local fields are the real state; the matrix in world_ is
 * checked against them on each read, so they can be written directly. Rotation and scale are
 * combined up the chain on their own, without the matrix.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstring>

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform : nullptr;
}

namespace {
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

// Refreshes the parents first, up to the root. A parent worked out again has a new version, so its
// children no longer match and follow when next read.
const Transform::WorldCache& Transform::worldCache() const {
    const Transform* p = parent();
    const WorldCache* above = p ? &p->worldCache() : nullptr;
    const std::uint64_t aboveVersion = above ? above->version : 0;
    if (!world_) world_ = std::make_unique<WorldCache>();
    WorldCache& cache = *world_;
    if (cache.version != 0 && cache.parent == p && cache.parentVersion == aboveVersion &&
        sameBits(cache.position, localPosition) && sameBits(cache.rotation, localRotation) &&
        sameBits(cache.scale, localScale))
        return cache;
    // Versions are unique across all transforms, so a new parent at an old one's address never
    // passes for it.
    static std::uint64_t lastVersion = 0;
    // Applied right to left: with no rotation, scale 2 and position (5, 0, 0), the point (1, 0, 0)
    // becomes (2, 0, 0), then (7, 0, 0).
    const Mat4 local = glm::translate(Mat4(1), localPosition) * glm::mat4_cast(localRotation) *
                       glm::scale(Mat4(1), localScale);
    cache.matrix = above ? above->matrix * local : local;
    cache.position = localPosition;
    cache.rotation = localRotation;
    cache.scale = localScale;
    cache.parent = p;
    cache.parentVersion = aboveVersion;
    cache.version = ++lastVersion;
    return cache;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(const Vec3& world) {
    const Transform* p = parent();
    localPosition = p ? p->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation : localRotation;
}

void Transform::setRotation(const Quat& world) {
    const Transform* p = parent();
    localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

// Multiplied axis by axis, ignoring rotation: a child turned 90 degrees about z under a parent
// scaled (2, 1, 1) still reports (2, 1, 1).
Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale : localScale;
}

void Transform::translate(const Vec3& delta, Space space) {
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
    const Quat q = quatFromEuler(eulerDegrees);
    if (space == Space::Self)
        localRotation = localRotation * q;
    else
        setRotation(q * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    // quatLookAtLH looks down +z, matching forward().
    setRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

}  // namespace engine
