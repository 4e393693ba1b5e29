/*
 * Derives the two matrices that carry a world point into OpenGL clip space from a camera's pose
 * and lens fields.
 */
#include "engine/draw/CameraMatrices.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

Mat4 viewMatrix(const Camera& camera) {
    const Transform& t = camera.transform();
    const Mat4 eye = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    // The inverse takes world points into camera space and the scale is applied last: a point 5
    // ahead of the camera, at z = +5, ends at z = -5.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(eye);
}

Mat4 projectionMatrix(const Camera& camera) {
    const float aspect = camera.aspect();
    if (camera.orthographic) {
        const float h = camera.orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, camera.nearClip, camera.farClip);
    }
    return glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClip, camera.farClip);
}

}  // namespace engine
