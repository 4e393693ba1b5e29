/*
 * Checks how materials are kept by name in a world and how renderers reach them. A renderer holds
 * a name, not a material, and looks the name up when asked, so two renderers with one name share
 * one material and a changed name leads to another. Asking for the shared material makes a missing
 * one, while asking for the drawn material does not. Other tests read materials and renderers from
 * JSON, where problems come back as a list of messages and an empty list means success.
 */
#include "engine/render/Materials.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Skybox.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/ReadComponent.h"

using namespace engine;

namespace {

class Materialised : public testing::Test {
protected:
    // Installing needs a finished world. Members are built in the order they are declared, so the
    // world has to stay above the materials, whatever is written here.
    Materialised() : materials(Materials::install(world)) {}
    World world;
    Materials& materials;
};

TEST_F(Materialised, TwoRenderersNamingOneMaterialShareIt) {
    auto& front = world.create("Front").addComponent<MeshRenderer>();
    auto& back = world.create("Back").addComponent<MeshRenderer>();
    front.material = back.material = "TrainRust";
    ASSERT_NE(front.sharedMaterial(), nullptr);
    EXPECT_EQ(front.sharedMaterial(), back.sharedMaterial());
    // Written through one renderer and read below through the collection, with the texture set
    // through the other: there is one object behind the three.
    front.sharedMaterial()->setFloat("_RustIntensity", 0.8f);
    front.sharedMaterial()->setTexture("_BumpMap", "rust_normal");
    back.sharedMaterial()->mainTexture = "rust";
    const Material& m = *materials.find("TrainRust");
    EXPECT_EQ(m.getFloat("_RustIntensity"), 0.8f);
    EXPECT_EQ(m.getTexture("_BumpMap"), "rust_normal");
    EXPECT_EQ(m.mainTexture, "rust");
    // Unset properties read as nothing rather than failing.
    EXPECT_EQ(m.getFloat("_DirtIntensity"), 0);
    // getFloat gives 0 both for an unset property and for one set to 0, so hasFloat is the way to
    // tell them apart.
    EXPECT_FALSE(m.hasFloat("_DirtIntensity"));
    EXPECT_EQ(m.getTexture("_Normal"), "");

    // The material follows the name at the next call; nothing else has to be told. A renderer
    // without a name has no material.
    back.material = "TrainClean";
    EXPECT_NE(front.sharedMaterial(), back.sharedMaterial());
    back.material = "";
    EXPECT_EQ(back.sharedMaterial(), nullptr);
}

TEST_F(Materialised, DefinitionsAreReadAndEveryBadEntryIsNamed) {
    // Reading goes on after an error, so one pass names the four faults in "Bad" and still defines
    // "Rails". Each message starts with the name given for the source, followed by the path to the
    // value.
    const auto errors = materials.read(nlohmann::json::parse(R"({
        "Rails": { "color": [0.4, 0.4, 0.45], "mainTexture": "steel", "floats": { "_Shine": 0.3 },
                   "textures": { "_BumpMap": "steel_n" } },
        "Bad": { "color": [1, 2], "floats": { "_X": "high" }, "shader": "x", "textures": 3 }
    })"),
                                       "materials.json");
    const std::vector<std::string> expected = {
        "materials.json: $.Bad.color: expected an array of 3 or 4 numbers",
        "materials.json: $.Bad.floats._X: expected a number",
        "materials.json: $.Bad.shader: unknown member of a material (color, mainTexture, floats, textures)",
        "materials.json: $.Bad.textures: expected an object of properties by name",
    };
    EXPECT_EQ(errors, expected);
    const Material& rails = *materials.find("Rails");
    // Three numbers are enough for a colour; the alpha is then 1.
    EXPECT_EQ(rails.color, (Color{0.4f, 0.4f, 0.45f, 1}));
    EXPECT_EQ(rails.mainTexture, "steel");
    EXPECT_EQ(rails.getFloat("_Shine"), 0.3f);
    EXPECT_EQ(rails.getTexture("_BumpMap"), "steel_n");
    // If the outermost value is not an object there are no entries to go through, and one message
    // says so.
    EXPECT_EQ(materials.read(nlohmann::json::array(), "m.json"),
              std::vector<std::string>{"m.json: $: expected an object of materials by name"});
}

TEST_F(Materialised, RenderersComeFromSceneDataAndSwitchOffAndOn) {
    GameObject& o = world.create("Tile");
    auto& mesh = o.addComponent<MeshRenderer>();
    auto& sprite = o.addComponent<SpriteRenderer>();
    auto& text = o.addComponent<TextMesh>();
    EXPECT_TRUE(testsupport::readComponent(mesh, {{"material", "Rails"}, {"shape", "Cylinder"}}).empty());
    // The size is in the sprite's own units, before the object's scale; the bounds check further
    // down relies on it.
    EXPECT_TRUE(testsupport::readComponent(sprite, {{"sprite", "tile_3"},
                                                    {"color", {1, 1, 1, 0.25}},
                                                    {"sortingOrder", 4},
                                                    {"flipX", true},
                                                    {"size", {2, 1}}})
                    .empty());
    EXPECT_TRUE(testsupport::readComponent(text, {{"text", "80"}, {"characterSize", 0.5}}).empty());
    EXPECT_EQ(mesh.shape, MeshShape::Cylinder);
    const Material* rails = mesh.sharedMaterial();  // made on first use
    EXPECT_EQ(rails, materials.find("Rails"));
    EXPECT_EQ(sprite.color.a, 0.25f);
    EXPECT_EQ(sprite.sortingOrder, 4);
    o.transform.localScale = {3, -2, 1};
    // The size is multiplied by the scale without its sign: 2 x 3 = 6 and 1 x |-2| = 2. A mirrored
    // object must not end up with a negative size.
    EXPECT_EQ(sprite.boundsSize(), Vec2(6, 2));
    EXPECT_EQ(text.text, "80");

    mesh.setEnabled(false);
    EXPECT_FALSE(mesh.enabled());
    EXPECT_FALSE(mesh.isActiveAndEnabled());
    mesh.setEnabled(true);
    EXPECT_TRUE(mesh.isActiveAndEnabled());

    // A name that is not a shape is refused, and the message lists the names that are allowed.
    EXPECT_EQ(
        testsupport::readComponent(mesh, {{"shape", "Torus"}}),
        std::vector<std::string>{"$.shape: expected one of Box, Cylinder, Sphere, Quad, got \"Torus\""});
    // Zero is a valid number but out of range, so this message comes from the component's own rule
    // and names the member without the "$." path.
    EXPECT_EQ(testsupport::readComponent(text, {{"characterSize", 0}}),
              std::vector<std::string>{"characterSize: must be above 0"});
}

TEST_F(Materialised, TheSceneNamesItsSkyAndGameCodeMayChangeIt) {
    GameObject& sky = world.create("Sky");
    // Kept off until its data is read, so that the component is first enabled with its material
    // name in place.
    sky.setActive(false);
    auto& skybox = sky.addComponent<Skybox>();
    EXPECT_TRUE(testsupport::readComponent(skybox, {{"material", "skyBoxDesert"}}).empty());
    // Enabling the skybox passes its material name on to the world's render settings, which the
    // next lines look up.
    sky.setActive(true);
    RenderSettings* settings = world.service<RenderSettings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->skybox, "skyBoxDesert");
    settings->skybox = "skyBoxCity";
    // Nothing has defined this name before, and get makes the material when it is missing.
    EXPECT_EQ(materials.get(settings->skybox).name(), "skyBoxCity");
}

}  // namespace

namespace {

TEST(DrawnMaterial, IsFoundOnceByNameAndANameNothingDefinesAddsNothing) {
    World world;
    Materials& materials = Materials::install(world);
    auto& mesh = world.create("Coach").addComponent<MeshRenderer>();
    mesh.material = "CoachPaint";
    // Stays null for a name that is not defined, where sharedMaterial would have made the
    // material. A misspelt name therefore does not fill the collection just by being drawn.
    EXPECT_EQ(mesh.drawnMaterial(), nullptr);
    EXPECT_EQ(materials.find("CoachPaint"), nullptr) << "drawing adds no material";
    // Defined later (by content or a game component): the renderer finds it then.
    Material& paint = materials.get("CoachPaint");
    // The earlier failed lookup must not be remembered for good, or a material defined after the
    // first frame would never show.
    EXPECT_EQ(mesh.drawnMaterial(), &paint);
    // A new name is looked up again.
    Material& rust = materials.get("CoachRust");
    mesh.material = "CoachRust";
    // The old result may not be reused once the name differs, although the first material still
    // exists.
    EXPECT_EQ(mesh.drawnMaterial(), &rust);
    mesh.material = "";
    EXPECT_EQ(mesh.drawnMaterial(), nullptr);
}

}  // namespace
