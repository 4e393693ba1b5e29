// --screenshot of a scene that asks for portrait: a 720 x 1280 picture of the portrait screen.

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <array>

#include "app/ScreenshotRun.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Materials.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "support/ScratchDirectory.h"
#include "support/SharedRenderer.h"
#include "support/UiScene.h"

using namespace engine;

namespace {

// As the puzzle's controllers do when their scene starts.
class AsksForPortrait : public Component {
public:
    void start() override { world().service<Screen>()->setOrientation(ScreenOrientation::Portrait); }
};

TEST(ScreenshotRun, APortraitSceneIsPicturedUprightAt720By1280) {
    std::string why;
    if (!testsupport::sharedRenderer(why)) GTEST_SKIP() << "no EGL device to draw offscreen with: " << why;
    World world;
    Screen screen;  // 1280 x 720 until the scene asks
    // Has to be in place before the first frame, because start() uses the service without checking
    // for null.
    world.setService<Screen>(&screen);
    UiInput::install(world);
    Materials::install(world).get("Sky").color = {0.2f, 0.4f, 0.9f, 1};
    // Refers to the material by the name it was given on the line above.
    RenderSettings::install(world).skybox = "Sky";
    GameObject& eye = world.create("Main Camera");
    eye.tag = "MainCamera";
    eye.addComponent<Camera>();
    eye.addComponent<AsksForPortrait>();
    // A green square in the portrait screen's top-left corner.
    GameObject& corner = uitest::topLeftSquare(world);
    corner.addComponent<Image>().color = {0.1f, 0.8f, 0.2f, 1};

    testsupport::ScratchDirectory dir;
    app::Options options;
    options.screenshot = (dir.path() / "portrait.png").string();
    options.frames = 2;
    ASSERT_EQ(app::runScreenshot(world, options), 0);

    int width = 0, height = 0, channels = 0;
    // The last argument asks for three bytes a pixel whatever the file holds; the lookup below
    // relies on that, not on channels.
    unsigned char* data = stbi_load(options.screenshot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(data, nullptr);
    // Rows run from the top down. In a picture 720 wide, (100, 100) starts at byte (100 * 720 +
    // 100) * 3 = 216300.
    const auto at = [&](int x, int y) {
        const unsigned char* p =
            data +
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(width, 720);
    EXPECT_EQ(height, 1280);
    // The limits are loose, as drawn colours need not match to the byte: a green of 0.8 is about
    // 204 of 255, a red of 0.1 about 26.
    const auto corner3 = at(100, 100), sky = at(600, 1200);
    EXPECT_GT(corner3[1], 150) << "the square fills the picture's top-left";
    EXPECT_LT(corner3[0], 80);
    EXPECT_GT(sky[2], 150) << "the sky fills the rest, no bars";
    // Close to the right edge and level with the square, where a bar at the side would show.
    EXPECT_GT(at(700, 10)[2], 150);
    stbi_image_free(data);
}

}  // namespace
