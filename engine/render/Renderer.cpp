/*
 * Marks the world's DrawList when a renderer is switched on or off, and looks its material up by
 * name, creating a plain one if none exists.
 */
#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Materials.h"

namespace engine {

void Renderer::onEnable() {
    DrawList::changed(*this);
}
void Renderer::onDisable() {
    DrawList::changed(*this);
}

Material* Renderer::sharedMaterial() const {
    World* world = gameObject().world();
    Materials* materials = world ? world->service<Materials>() : nullptr;
    if (!materials || material.empty()) return nullptr;
    return &materials->get(material);
}

}  // namespace engine
