#pragma once
// The projection a camera sees through, in OpenGL's clip space. The camera looks along its +z
// with +x right and +y up; OpenGL looks along -z, so the view flips z.

#include "engine/core/Math.h"

namespace engine {

class Camera;

Mat4 viewMatrix(const Camera& camera);
Mat4 projectionMatrix(const Camera& camera);

}  // namespace engine
