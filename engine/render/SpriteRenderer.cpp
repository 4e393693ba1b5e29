/*
 * Registers the sprite's fields and its size rule with the component system, and keeps the
 * component in the DrawList it belongs to from onEnable to onDisable.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"

namespace engine {

TRACKSIDE_COMPONENT(SpriteRenderer) {
    Renderer::describeFields(t);
    t.field("sprite", &SpriteRenderer::sprite);
    t.field("color", &SpriteRenderer::color);
    t.field("sortingOrder", &SpriteRenderer::sortingOrder);
    t.field("flipX", &SpriteRenderer::flipX);
    t.field("size", &SpriteRenderer::size);
    t.rule([](const SpriteRenderer& s, RuleReport& r) {
        if (s.size.x < 0 || s.size.y < 0) r.fail("size", "must not be negative");
    });
}

Vec2 SpriteRenderer::boundsSize() const {
    const Vec3 scale = transform().lossyScale();
    // A mirroring scale counts by its magnitude: size 2 by 1 under a world scale of (-3, 1) gives
    // 6 by 1.
    return {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
}

void SpriteRenderer::onEnable() {
    if (DrawList* list = DrawList::of(*this)) list->add(*this);
}
void SpriteRenderer::onDisable() {
    if (DrawList* list = DrawList::of(*this)) list->remove(*this);
}

}  // namespace engine
