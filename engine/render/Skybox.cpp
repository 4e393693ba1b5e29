/*
 * Requires a sky material name, and on awake copies it into the world's RenderSettings, installing
 * those if they are missing.
 */
#include "engine/render/Skybox.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"

namespace engine {

TRACKSIDE_COMPONENT(Skybox) {
    t.field("material", &Skybox::material);
    t.rule([](const Skybox& s, RuleReport& r) {
        if (s.material.empty()) r.fail("material", "must name the sky material");
    });
}

void Skybox::awake() {
    RenderSettings::install(world()).skybox = material;
}

}  // namespace engine
