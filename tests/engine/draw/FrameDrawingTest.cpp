// Frames drawn offscreen and sampled: the scene, the sky, the UI and the letterbox bars.

#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "support/CaseName.h"

using namespace engine;
using drawtest::near;
using drawtest::Pixel;
using drawtest::rgb;

namespace {

class FrameDrawing : public drawtest::Offscreen {
protected:
    void addBox(const Vec3& position, const std::string& material, const Color& color) {
        Materials::install(world).get(material).color = color;
        GameObject& box = world.create("Box");
        box.transform.setPosition(position);
        box.addComponent<MeshRenderer>().material = material;
    }

    // An overlay canvas with one panel; anchors and pivot at the given corner of the screen.
    Image& addPanel(const Vec2& corner, const Vec2& size, const Color& color) {
        GameObject& canvas = world.create("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& panel = world.create("Panel", &canvas);
        auto& rect = panel.addComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = corner;
        rect.sizeDelta = size;
        auto& image = panel.addComponent<Image>();
        image.color = color;
        return image;
    }

    const Color sky{0.3f, 0.6f, 0.9f, 1};
};

TEST_F(FrameDrawing, ARedBoxInFrontOfTheCameraIsRedAtTheCentreAndTheSkyIsAtTheCorners) {
    setSky(sky);
    addCamera();
    addBox({0, 0, 4}, "Red", Color::red());
    // Lit from the front so the face the camera sees is bright.
    RenderSettings::install(world).sunDirection = {0, 0, 1};
    draw(128, 72);
    const Pixel centre = pixel(64, 36);
    EXPECT_GT(centre[0], 150);
    EXPECT_LT(centre[1], 40);
    EXPECT_LT(centre[2], 40);
    for (const auto& [x, y] : {std::pair{0, 0}, {127, 0}, {0, 71}, {127, 71}})
        EXPECT_TRUE(near(pixel(x, y), rgb(sky))) << x << "," << y;
}

// Back faces are culled: the face towards the camera must be the one kept, also when a negative
// scale mirrors the box (its winding turns over) and when the camera looks from the other side.
struct FacingCase {
    const char* name;
    Vec3 scale;
    float cameraYaw;
};

class FacingFace : public FrameDrawing, public testing::WithParamInterface<FacingCase> {};

TEST_P(FacingFace, TheFaceTowardsTheCameraIsDrawn) {
    const FacingCase& c = GetParam();
    const float ahead = c.cameraYaw == 0 ? 4.0f : -4.0f;
    setSky(sky);
    addCamera().transform().setEulerAngles({0, c.cameraYaw, 0});
    addBox({0, 0, ahead}, "Red", Color::red());
    world.find("Box")->transform.localScale = c.scale;
    // The sun shines from behind the camera onto the face it sees.
    RenderSettings::install(world).sunDirection = {0, 0, ahead > 0 ? 1.0f : -1.0f};
    draw(128, 72);
    EXPECT_GT(pixel(64, 36)[0], 150);
    EXPECT_LT(pixel(64, 36)[1], 40);
}

INSTANTIATE_TEST_SUITE_P(FrameDrawing, FacingFace,
                         testing::Values(FacingCase{"plain", {1, 1, 1}, 0},
                                         FacingCase{"mirrored", {-1, 1, 1}, 0},
                                         FacingCase{"fromBehind", {1, 1, 1}, 180},
                                         FacingCase{"mirroredFromBehind", {1, 1, -1}, 180}),
                         testsupport::caseName<FacingCase>);

TEST_F(FrameDrawing, WithoutASkyMaterialTheCameraBackgroundFillsThePlayArea) {
    Camera& camera = addCamera();
    camera.backgroundColor = {0.1f, 0.8f, 0.2f, 1};
    draw(64, 36);
    EXPECT_TRUE(near(pixel(32, 18), rgb(camera.backgroundColor)));
}

TEST_F(FrameDrawing, APortraitPlayAreaOnALandscapeTargetLeavesBarsAtTheSides) {
    screen.setOrientation(ScreenOrientation::Portrait);  // 720 x 1280
    setSky(sky);
    addCamera();
    draw(160, 90);
    // 90 high at 9:16 is about 51 wide, centred: bars of about 55 on each side.
    EXPECT_EQ(pixel(5, 45), (Pixel{0, 0, 0}));
    EXPECT_EQ(pixel(154, 45), (Pixel{0, 0, 0}));
    EXPECT_TRUE(near(pixel(80, 45), rgb(sky)));
    EXPECT_TRUE(near(pixel(80, 2), rgb(sky)));
}

TEST_F(FrameDrawing, APanelAnchoredTopLeftCoversTheTopLeftPixels) {
    setSky(sky);
    addCamera();
    const Color green{0.1f, 0.7f, 0.2f, 1};
    addPanel({0, 1}, {200, 100}, green);
    // Twice the reference size: the panel covers 400 x 200 pixels.
    draw(2560, 1440);
    EXPECT_TRUE(near(pixel(2, 2), rgb(green)));
    EXPECT_TRUE(near(pixel(390, 190), rgb(green)));
    EXPECT_TRUE(near(pixel(420, 220), rgb(sky)));
    EXPECT_TRUE(near(pixel(1280, 720), rgb(sky)));
}

// The F1 help is as wide as its longest line, where a fixed width wrapped long lines onto the next.
TEST_F(FrameDrawing, TheHelpOverlayIsAsWideAsItsLongestLine) {
    setSky(sky);
    addCamera();
    renderer->renderer().setOverlay({"Keys", std::string(45, 'W')});
    draw(1280, 720);
    renderer->renderer().setOverlay({});
    EXPECT_FALSE(near(pixel(1000, 360), rgb(sky))) << "the panel reaches past the old 560 wide";
    EXPECT_FALSE(near(pixel(280, 360), rgb(sky)));
    EXPECT_TRUE(near(pixel(1275, 360), rgb(sky))) << "and stays within the screen";
    EXPECT_TRUE(near(pixel(640, 250), rgb(sky))) << "two lines high";
}

TEST_F(FrameDrawing, ADisabledButtonIsDrawnInItsDisabledColour) {
    addCamera();
    Image& image = addPanel({0.5f, 0.5f}, {300, 100}, Color::white());
    auto& button = image.gameObject().addComponent<Button>();
    button.interactable = false;
    button.disabledColor = {0.8f, 0.3f, 0.1f, 1};
    draw(128, 72);
    EXPECT_TRUE(near(pixel(64, 36), rgb(button.disabledColor)));
    button.interactable = true;
    draw(128, 72);
    EXPECT_TRUE(near(pixel(64, 36), rgb(button.normalColor)));
}

TEST_F(FrameDrawing, AHalfFilledImageCoversOnlyItsFilledPart) {
    setSky(sky);
    addCamera();
    Image& bar = addPanel({0, 0}, {1280, 720}, Color::red());
    bar.imageType = ImageType::Filled;
    bar.setFillAmount(0.5f);
    struct Case {
        FillMethod method;
        std::pair<int, int> filled, empty;  // pixels from the top-left of a 128 x 72 frame
    };
    for (const Case& c :
         {Case{FillMethod::Horizontal, {20, 36}, {108, 36}}, Case{FillMethod::Vertical, {64, 60}, {64, 10}},
          Case{FillMethod::Radial360, {100, 36}, {28, 36}}}) {
        bar.fillMethod = c.method;
        draw(128, 72);
        EXPECT_TRUE(near(pixel(c.filled.first, c.filled.second), rgb(Color::red())))
            << static_cast<int>(c.method);
        EXPECT_TRUE(near(pixel(c.empty.first, c.empty.second), rgb(sky))) << static_cast<int>(c.method);
    }
}

TEST_F(FrameDrawing, TextIsDrawnInItsColourInsideItsRect) {
    setSky({0, 0, 0, 1});
    addCamera();
    Image& panel = addPanel({0.5f, 0.5f}, {600, 200}, {0, 0, 0, 0});
    auto& text = panel.gameObject().addComponent<Text>();
    text.text = "TRACKSIDE";
    text.fontSize = 80;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = {1, 1, 0, 1};
    draw(640, 360);
    int inside = 0, outside = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) {
            if (!near(pixel(x, y), {255, 255, 0}, 10)) continue;
            const bool inRect = x >= 170 && x < 470 && y >= 130 && y < 230;
            (inRect ? inside : outside)++;
        }
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
}

// Counts the presses that reach it.
class Presses : public Component {
public:
    int downs = 0;
    void onPointerDown(PointerEvent&) override { ++downs; }
};

// One rule says which UI is on top, for the picture and for the pointer: an overlay canvas is
// above a camera canvas, whatever their sorting orders.
TEST_F(FrameDrawing, APressGoesToTheUiDrawnOnTop) {
    UiInput::install(world);
    Camera& camera = addCamera();
    const auto panel = [&](const std::string& name, RenderMode mode, int order, const Color& color,
                           Vec2 size = {400, 300}) -> Presses& {
        GameObject& root = world.create(name);
        auto& canvas = root.addComponent<Canvas>();
        canvas.renderMode = mode;
        canvas.worldCamera = &camera;
        canvas.sortingOrder = order;
        GameObject& o = root.addChild("Panel");
        o.addComponent<RectTransform>().sizeDelta = size;
        o.addComponent<Image>().color = color;
        return o.addComponent<Presses>();
    };
    const Color red{0.9f, 0.1f, 0.1f, 1}, green{0.1f, 0.8f, 0.2f, 1};
    Presses& overlay = panel("Overlay", RenderMode::ScreenSpaceOverlay, 0, green);
    Presses& cameraPanel = panel("CameraCanvas", RenderMode::ScreenSpaceCamera, 5, red, {1000, 600});
    world.step(1.0f / 60);  // lays the rects out

    draw(128, 72);
    EXPECT_TRUE(near(pixel(64, 36), rgb(green))) << "the overlay is drawn over the camera canvas";
    EXPECT_TRUE(near(pixel(20, 36), rgb(red))) << "which shows beside it";
    Input& input = *world.service<Input>();
    input.pressPointer({640, 360});
    world.step(1.0f / 60);
    EXPECT_EQ(overlay.downs, 1) << "and takes the press";
    EXPECT_EQ(cameraPanel.downs, 0);

    // Among canvases of one kind the higher sorting order is on top, drawn and pressed alike.
    input.releasePointer();
    world.step(1.0f / 60);
    Presses& above = panel("Above", RenderMode::ScreenSpaceOverlay, 1, red);
    world.step(1.0f / 60);
    draw(128, 72);
    EXPECT_TRUE(near(pixel(64, 36), rgb(red)));
    input.pressPointer({640, 360});
    world.step(1.0f / 60);
    EXPECT_EQ(above.downs, 1);
    EXPECT_EQ(overlay.downs, 1);

    // A canvas moved up the order at run time is drawn and pressed on top from then on.
    input.releasePointer();
    world.step(1.0f / 60);
    overlay.gameObject().parent()->getComponent<Canvas>()->sortingOrder = 2;
    draw(128, 72);
    EXPECT_TRUE(near(pixel(64, 36), rgb(green)));
    input.pressPointer({640, 360});
    world.step(1.0f / 60);
    EXPECT_EQ(overlay.downs, 2);
    EXPECT_EQ(above.downs, 1);
}

}  // namespace
