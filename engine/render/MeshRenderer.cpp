/*
 * Describes the shape field after the ones Renderer shares with its subclasses.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ComponentType.h"

namespace engine {

TRACKSIDE_COMPONENT(MeshRenderer) {
    Renderer::describeFields(t);
    t.field("shape", &MeshRenderer::shape);
}

}  // namespace engine
