/*
 * Turns a renderer's material name into the world's material, either creating a missing one for
 * callers that want to change it or only looking it up for drawing.
 */
#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/Materials.h"

namespace engine {

Material* Renderer::sharedMaterial() const {
    World* world = gameObject().world();
    Materials* materials = world ? world->service<Materials>() : nullptr;
    if (!materials || material.empty()) return nullptr;
    return &materials->get(material);
}

const Material* Renderer::drawnMaterial() const {
    World* world = gameObject().world();
    const Materials* materials = world ? world->service<Materials>() : nullptr;
    if (!materials || material.empty()) return nullptr;
    Resolved& r = resolved_.get();
    // A failed lookup is remembered as null too, until the name changes or the version moves. A
    // found pointer stays good because materials are never removed.
    if (r.version != materials->version() || r.name != material) {
        r.name = material;
        r.version = materials->version();
        r.material = materials->find(material);
    }
    return r.material;
}

}  // namespace engine
