/*
 * Checks how tintOf combines a material's own colour with the swatch its main texture names, and
 * how dirt and rust then alter the result. The registry is built directly, with no world. Each
 * test keeps changing one material, so every expectation depends on the settings made before it.
 */
#include "engine/draw/Tint.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Materials.h"

namespace {

using engine::Color;
using engine::Material;

// Compares with a small tolerance because the tints are products of floats.
void expectColor(const Color& got, const Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
}

TEST(Tint, AMainTextureThatNamesASwatchPaintsTheMaterialInItsColour) {
    engine::Materials registry;
    registry.get("train0_blue").color = {0.1f, 0.3f, 0.8f, 1};
    Material body("Train0Front");
    body.color = {1, 1, 1, 1};

    body.mainTexture = "train0_blue";
    expectColor(engine::tintOf(&body, Color::white(), &registry), {0.1f, 0.3f, 0.8f, 1});
    // The swatch and the material's own colour multiply, as a texture and its tint do.
    body.color = {0.5f, 1, 1, 1};
    // Only red changes: 0.5 * 0.1 = 0.05.
    expectColor(engine::tintOf(&body, Color::white(), &registry), {0.05f, 0.3f, 0.8f, 1});
    // A texture the registry holds no swatch for, or no registry at all, leaves the colour alone.
    body.mainTexture = "train0_chrome";
    expectColor(engine::tintOf(&body, Color::white(), &registry), {0.5f, 1, 1, 1});
    // Naming the known swatch again leaves the null registry as the only reason for the plain
    // colour.
    body.mainTexture = "train0_blue";
    expectColor(engine::tintOf(&body, Color::white(), nullptr), {0.5f, 1, 1, 1});
}

TEST(Tint, RustBrownsAndDirtDarkensThePaintUnderThem) {
    engine::Materials registry;
    registry.get("red").color = {0.8f, 0.1f, 0.1f, 1};
    Material body("Loco");
    body.mainTexture = "red";
    const Color clean = engine::tintOf(&body, Color::white(), &registry);
    body.setFloat("_DirtIntensity", 1);
    const Color dirty = engine::tintOf(&body, Color::white(), &registry);
    EXPECT_LT(dirty.r, clean.r);
    // Dirt is switched off so that rust is compared with the clean paint on its own.
    body.setFloat("_DirtIntensity", 0);
    body.setFloat("_RustIntensity", 1);
    const Color rusty = engine::tintOf(&body, Color::white(), &registry);
    EXPECT_GT(rusty.g, clean.g) << "fully rusty paint is the rust's brown, not the red";
    EXPECT_LT(rusty.r, clean.r);
}

}  // namespace
