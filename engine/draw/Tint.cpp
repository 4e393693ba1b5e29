/*
 * Mixes one flat colour from a material, its swatch and the renderer's own colour, browning it
 * first and darkening it second, so that dirt also dims the rust.
 */
#include "engine/draw/Tint.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Materials.h"

namespace engine {

namespace {

const Color kRust{0.45f, 0.22f, 0.1f, 1};
// Fully dirty paint keeps this much of its brightness.
constexpr float kDirtiest = 0.45f;

}  // namespace

Color tintOf(const Material* material, const Color& own, const Materials* swatches) {
    if (!material) return own;
    static const std::string rustKey = "_RustIntensity", dirtKey = "_DirtIntensity";
    Color c = material->color;
    const Material* paint =
        swatches && !material->mainTexture.empty() ? swatches->find(material->mainTexture) : nullptr;
    if (paint) c = {c.r * paint->color.r, c.g * paint->color.g, c.b * paint->color.b, c.a * paint->color.a};
    const float rust = clamp01(material->getFloat(rustKey));
    const float dirt = clamp01(material->getFloat(dirtKey));
    // Dirt 0.5 keeps 0.725 of the brightness; a fully rusted red channel then shows 0.45 * 0.725,
    // about 0.33.
    const float keep = lerp(1.0f, kDirtiest, dirt);
    c.r = lerp(c.r, kRust.r, rust) * keep;
    c.g = lerp(c.g, kRust.g, rust) * keep;
    c.b = lerp(c.b, kRust.b, rust) * keep;
    // The renderer's colour multiplies last, so it tints the rust as well. Rust and dirt leave
    // alpha alone.
    return {c.r * own.r, c.g * own.g, c.b * own.b, c.a * own.a};
}

}  // namespace engine
