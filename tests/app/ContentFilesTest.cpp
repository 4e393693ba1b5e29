/*
 * Checks that loadMaterials and checkSceneNames return the problems of a content folder as a list
 * of lines, using spoiled files in scratch folders and, for the scene names, the shipped content
 * as well.
 */
#include "app/ContentFiles.h"

#include <gtest/gtest.h>

#include "engine/render/Materials.h"
#include "support/ScratchDirectory.h"
#include "support/ShippedScene.h"

TEST(ContentFiles, MaterialNumbersThatDoNotFitAreReportedWithTheirPath) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // 1e400 is too large even for a double, whereas -1e39 fits a double but not a float, so both
    // limits are covered.
    const Case cases[] = {
        {R"({ "Rusty": { "color": [1, 1e400, 0] } })",
         "materials.json: $.Rusty.color[1]: number out of range: 1e400"},
        {R"({ "Rusty": { "floats": { "_RustIntensity": -1e39 } } })",
         "materials.json: $.Rusty.floats._RustIntensity: number out of range: -1e39"},
    };
    for (const Case& c : cases) {
        testsupport::ScratchDirectory content;
        content.write("materials.json", c.text);
        engine::Materials materials;
        EXPECT_EQ(app::loadMaterials(materials, content.path()), std::vector<std::string>{c.problem})
            << c.text;
    }
}

TEST(ContentFiles, ABuildOrderWithoutASceneTheGameLoadsByNameIsReported) {
    testsupport::ScratchDirectory content;
    content.write("build.json",
                  R"({ "scenes": ["Boot", "Splash", "MainMenu", "GamePlay", "Traffic", "Junction",
                                                "SelectPackScene", "SelectLevel", "PuzzleGameplay", "Garage"] })");
    // Equality with a one-line list also proves that none of the ten listed scenes is reported.
    EXPECT_EQ(
        app::checkSceneNames(content.path()),
        std::vector<std::string>{
            "build.json: the game loads the scene \"Loading\" by name, which the build order does not list"});
    EXPECT_TRUE(app::checkSceneNames(testsupport::shippedContent()).empty());
}
