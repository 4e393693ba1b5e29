/*
 * Describes the renderer's scene fields, the shared ones first, and enters or leaves the world's
 * DrawList as it is switched on or off.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ComponentType.h"
#include "engine/render/DrawList.h"

namespace engine {

TRACKSIDE_COMPONENT(MeshRenderer) {
    Renderer::describeFields(t);
    t.field("shape", &MeshRenderer::shape);
}

void MeshRenderer::onEnable() {
    if (DrawList* list = DrawList::of(*this)) list->add(*this);
}
void MeshRenderer::onDisable() {
    if (DrawList* list = DrawList::of(*this)) list->remove(*this);
}

}  // namespace engine
