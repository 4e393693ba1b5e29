/*
 * Multiplies material, swatch and renderer colours together, with the tint rules applied before
 * the renderer's colour comes in.
 */
#include "engine/draw/Tint.h"

#include "engine/render/Material.h"
#include "engine/render/Materials.h"

namespace engine {

Color tintOf(const Material* material, const Color& own, const Materials* swatches) {
    if (!material) return own;
    Color c = material->color;
    const Material* paint =
        swatches && !material->mainTexture.empty() ? swatches->find(material->mainTexture) : nullptr;
    if (paint) c = {c.r * paint->color.r, c.g * paint->color.g, c.b * paint->color.b, c.a * paint->color.a};
    if (swatches)
        for (const TintRule& rule : swatches->tints()) {
            // Each rule starts from the last one's result: a property of 0.5 at strength 0.4 moves
            // red, green and blue 0.2 of the way.
            const float amount = clamp01(material->getFloat(rule.property)) * rule.strength;
            c.r = lerp(c.r, rule.towards.r, amount);
            c.g = lerp(c.g, rule.towards.g, amount);
            c.b = lerp(c.b, rule.towards.b, amount);
        }
    return {c.r * own.r, c.g * own.g, c.b * own.b, c.a * own.a};
}

}  // namespace engine
