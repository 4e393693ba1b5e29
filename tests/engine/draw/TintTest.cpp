/*
 * Checks how tintOf() arrives at the colour a material is drawn in. The material's own colour is
 * multiplied by the swatch its main texture names in the registry, and tint rules read from JSON
 * then pull the result towards other colours by the material's float properties. The last test
 * covers reading those rules: bad entries are reported by their place in the array while good ones
 * are kept.
 */
#include "engine/draw/Tint.h"

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"

#include <nlohmann/json.hpp>

namespace {

using engine::Color;
using engine::Material;

// The tolerance absorbs float rounding, since products such as 0.5 * 0.1 need not equal the
// literal 0.05 exactly.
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
    // Only red changes, because the body's other channels are 1: 0.5 * 0.1 = 0.05.
    expectColor(engine::tintOf(&body, Color::white(), &registry), {0.05f, 0.3f, 0.8f, 1});
    // A texture the registry holds no swatch for, or no registry at all, leaves the colour alone.
    body.mainTexture = "train0_chrome";
    expectColor(engine::tintOf(&body, Color::white(), &registry), {0.5f, 1, 1, 1});
    body.mainTexture = "train0_blue";
    expectColor(engine::tintOf(&body, Color::white(), nullptr), {0.5f, 1, 1, 1});
}

TEST(Tint, RustBrownsAndDirtDarkensThePaintUnderThem) {
    engine::Materials registry;
    // The rules the game ships (content/tints.json).
    ASSERT_TRUE(registry
                    .readTints(engine::Json::parse(R"([
                        { "property": "_RustIntensity", "towards": [0.45, 0.22, 0.1] },
                        { "property": "_DirtIntensity", "towards": [0, 0, 0], "strength": 0.55 }
                    ])"),
                               "tints.json")
                    .empty());
    registry.get("red").color = {0.8f, 0.1f, 0.1f, 1};
    Material body("Loco");
    body.mainTexture = "red";
    // The reference colour, taken before either property is set, so that the later comparisons
    // show the effect of the rules alone.
    const Color clean = engine::tintOf(&body, Color::white(), &registry);
    body.setFloat("_DirtIntensity", 1);
    const Color dirty = engine::tintOf(&body, Color::white(), &registry);
    EXPECT_LT(dirty.r, clean.r);
    // Dirt goes back to 0 first, so that the next tint shows rust without the darkening.
    body.setFloat("_DirtIntensity", 0);
    body.setFloat("_RustIntensity", 1);
    const Color rusty = engine::tintOf(&body, Color::white(), &registry);
    // Rust's target has more green than the red swatch (0.22 against 0.1) and less red (0.45
    // against 0.8), so the two channels must move in opposite directions.
    EXPECT_GT(rusty.g, clean.g) << "fully rusty paint is the rust's brown, not the red";
    EXPECT_LT(rusty.r, clean.r);
    // Without rules a property is only a number.
    registry.readTints(engine::Json::array(), "tints.json");
    // Reading an empty array dropped the earlier rules, so _RustIntensity, still 1, no longer
    // changes the colour.
    expectColor(engine::tintOf(&body, Color::white(), &registry), clean);
}

TEST(Tint, RulesNameWhatIsWrongWithThem) {
    engine::Materials registry;
    const auto errors = registry.readTints(engine::Json::parse(R"([
        { "property": "_Shine", "towards": [1, 1, 1], "strength": 0.5 },
        { "towards": [1, 0] },
        { "property": "_Wet", "strength": 2, "colour": [0, 0, 1] },
        "_Dust"
    ])"),
                                           "tints.json");
    // Errors follow the array's order, with indices from 0. Entry 1 also lacks a property, but
    // only its two-number colour is reported; entry 2 yields two errors, the unknown member before
    // the strength.
    const std::vector<std::string> expected = {
        "tints.json: $[1].towards: expected an array of 3 or 4 numbers",
        "tints.json: $[2].colour: unknown member of a tint rule (property, towards, strength)",
        "tints.json: $[2].strength: expected a number from 0 to 1",
        "tints.json: $[3]: expected an object with property, towards, strength",
    };
    EXPECT_EQ(errors, expected);
    ASSERT_EQ(registry.tints().size(), 1u);
    EXPECT_EQ(registry.tints()[0].property, "_Shine");
    EXPECT_EQ(registry.tints()[0].strength, 0.5f);
    // This entry's colour is valid, so the missing property is what gets reported. The read also
    // replaces the table: _Shine from the first read is gone afterwards.
    EXPECT_EQ(registry.readTints(engine::Json::parse(R"([{ "towards": [0, 0, 0] }])"), "t.json"),
              std::vector<std::string>{"t.json: $[0]: must name its property"});
    EXPECT_TRUE(registry.tints().empty());
}

}  // namespace
