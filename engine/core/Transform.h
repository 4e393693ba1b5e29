#pragma once
// Position, rotation and scale of a GameObject, local to its parent; world values are derived.

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 localPosition{0, 0, 0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1, 1, 1};

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

    // Kept from the last call while this transform's local values and its parent's matrix stay
    // the same, bit for bit; anything else works it out again.
    Mat4 localToWorld() const { return worldCache().matrix; }
    Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    // The same matrix with its version, which changes whenever the matrix is worked out again (it
    // is whenever it may have changed): something placed from the matrix can keep the version
    // instead of a copy of it. The matrix holds until this transform or one above it changes.
    struct WorldMatrix {
        const Mat4& matrix;
        std::uint64_t version;
    };
    WorldMatrix worldMatrix() const {
        const WorldCache& cache = worldCache();
        return {cache.matrix, cache.version};
    }

    Vec3 position() const;
    void setPosition(const Vec3& world);
    Quat rotation() const;
    void setRotation(const Quat& world);
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEuler(degrees)); }
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation); }
    void setLocalEulerAngles(const Vec3& degrees) { localRotation = quatFromEuler(degrees); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    Vec3 transformPoint(const Vec3& local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
    Vec3 inverseTransformPoint(const Vec3& world) const { return Vec3(worldToLocal() * Vec4(world, 1)); }

    void translate(const Vec3& delta, Space space = Space::Self);
    void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void lookAt(const Vec3& target, const Vec3& worldUp = Vec3(0, 1, 0));

    // The owner is fixed at construction; copying values between transforms keeps each one's owner.
    Transform& operator=(const Transform& other) {
        localPosition = other.localPosition;
        localRotation = other.localRotation;
        localScale = other.localScale;
        return *this;
    }
    Transform(const Transform&) = delete;

private:
    struct WorldCache {
        Vec3 position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1, 1, 1};
        const Transform* parent = nullptr;
        std::uint64_t parentVersion = 0;
        std::uint64_t version = 0;  // 0: never worked out; else unique to this result
        Mat4 matrix{1.0f};
    };
    const WorldCache& worldCache() const;

    GameObject* owner_;
    // Made when first worked out: an object that is never placed in the world (most inactive ones
    // of a scene) needs none.
    mutable std::unique_ptr<WorldCache> world_;
};

}  // namespace engine
