/*
 * Checks an image's settings, both set from code and read from scene data. Reading returns a list
 * of problems, so an empty list means that the data was accepted. A number out of range is clamped
 * silently, while a value of the wrong type is reported with its place in the data.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "support/ReadComponent.h"

using namespace engine;

namespace {

struct Fill {
    float given, kept;
};

TEST(Image, FillAmountIsClampedToZeroToOneFromCodeAndFromSceneData) {
    // Both limits are included to show that they are kept as they are; -0.5 and 1.7 move to the
    // nearest one.
    const Fill cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {1.7f, 1}};
    World world;
    for (const Fill& c : cases) {
        auto& image = world.create("Gauge").addComponent<Image>();
        image.setFillAmount(c.given);
        EXPECT_EQ(image.fillAmount(), c.kept) << c.given;

        auto& loaded = world.create("Loaded").addComponent<Image>();
        // The same input goes through the reader on a second image, so the clamping cannot depend
        // on the setter having been called first.
        EXPECT_TRUE(testsupport::readComponent(loaded, {{"fillAmount", c.given}}).empty());
        EXPECT_EQ(loaded.fillAmount(), c.kept) << c.given;
    }
}

TEST(Image, SceneDataSetsItsLookAndNamesBadValues) {
    World world;
    auto& image = world.create("Bar").addComponent<Image>();
    EXPECT_TRUE(testsupport::readComponent(image, {{"sprite", "bar"},
                                                   {"color", {1, 0, 0, 0.5}},
                                                   {"imageType", "Filled"},
                                                   {"fillMethod", "Radial360"},
                                                   {"raycastTarget", false}})
                    .empty());
    EXPECT_EQ(image.sprite, "bar");
    EXPECT_EQ(image.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(image.imageType, ImageType::Filled);
    EXPECT_EQ(image.fillMethod, FillMethod::Radial360);
    EXPECT_FALSE(image.raycastTarget);
    // The message gives the path of the bad field, the allowed range and the type found.
    EXPECT_EQ(testsupport::readComponent(image, {{"fillAmount", "full"}}),
              std::vector<std::string>{"$.fillAmount: expected number 0..1, got string"});
}

}  // namespace
