#include "engine/render/MeshRenderer.h"

namespace engine {

TRACKSIDE_COMPONENT(MeshRenderer) {
    Renderer::describeFields(t);
    t.field("shape", &MeshRenderer::shape);
}

}  // namespace engine
