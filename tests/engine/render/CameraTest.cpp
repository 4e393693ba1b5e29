/*
 * Checks how a camera is chosen, how it converts between pixels and the world, and how it takes
 * its settings from scene data. Each test starts with a fresh world that holds a screen of known
 * size, so expected pixels and distances can be worked out by hand. Cameras are added through one
 * helper, then moved, switched off or resized directly before the result is compared.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "support/ReadComponent.h"

using namespace engine;

namespace {

class Cameras : public testing::Test {
protected:
    // The world keeps the address of the screen. The screen is declared before the world, so it is
    // built first and destroyed last.
    Cameras() { world.setService<Screen>(&screen); }
    Camera& camera(const std::string& name, const std::string& tag, float depth = 0) {
        GameObject& o = world.create(name);
        o.tag = tag;
        auto& c = o.addComponent<Camera>();
        c.depth = depth;
        return c;
    }
    Screen screen;  // 1280 x 720
    World world;
};

TEST_F(Cameras, TheMainCameraIsTheDeepestActiveCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(world), nullptr);
    // The depth of 9 beats the cameras added below, so this one would win if the tag were not
    // checked.
    camera("Minimap", "Untagged", 9);
    EXPECT_EQ(Camera::main(world), nullptr);
    Camera& driver = camera("Driver", "MainCamera", 1);
    EXPECT_EQ(Camera::main(world), &driver);
    Camera& flyby = camera("Flyby", "MainCamera", 2);
    EXPECT_EQ(Camera::main(world), &flyby);
    flyby.setEnabled(false);
    EXPECT_EQ(Camera::main(world), &driver);
    flyby.setEnabled(true);
    flyby.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(world), &driver);
    // The flyby is still inactive, so the twin meets the driver at depth 1. Only a strictly
    // greater depth may replace the camera found so far.
    Camera& twin = camera("Twin", "MainCamera", 1);
    EXPECT_EQ(Camera::main(world), &driver) << twin.describe() << " ties; the first found stays";
}

TEST_F(Cameras, ScreenPointsAndWorldPointsRoundTripInBothProjections) {
    for (const bool ortho : {false, true}) {
        Camera& c = camera(ortho ? "Ortho" : "Persp", "MainCamera");
        c.orthographic = ortho;
        c.gameObject().transform.localPosition = {3, 4, -10};
        c.gameObject().transform.setEulerAngles({10, 30, 0});
        const Vec3 world3 = c.screenToWorldPoint({900, 200, 25});
        const Vec3 back = c.worldToScreenPoint(world3);
        EXPECT_NEAR(back.x, 900, 1e-2) << ortho;
        EXPECT_NEAR(back.y, 200, 1e-2) << ortho;
        EXPECT_NEAR(back.z, 25, 1e-3) << ortho;
        const Ray ray = c.screenPointToRay({900, 200});
        // The dot product below gives a distance along the ray only because the direction has
        // length 1.
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5) << ortho;
        // The ray passes through the point under the same pixel.
        const Vec3 onRay = ray.at(glm::dot(world3 - ray.origin, ray.direction));
        EXPECT_NEAR(glm::distance(onRay, world3), 0, 1e-3) << ortho;
        c.gameObject().setActive(false);
    }
}

TEST_F(Cameras, TheScreenCentreLooksStraightAheadAndSizesSetTheView) {
    Camera& c = camera("Eye", "MainCamera");
    // Pixel (640, 360) is half of 1280 x 720. The camera has not been turned, so forward is +z.
    EXPECT_EQ(c.screenPointToRay({640, 360}).direction, Vec3(0, 0, 1));
    // 60 degrees of view: at distance 10 the top edge is 10 tan 30 up.
    EXPECT_NEAR(c.screenToWorldPoint({640, 720, 10}).y, 10 * std::tan(glm::radians(30.0f)), 1e-4);
    c.orthographic = true;
    c.orthographicSize = 4;
    // The orthographic size is half the height of the view, whatever the distance. The half width
    // follows from the screen's shape: 4 * 1280 / 720 is about 7.11.
    EXPECT_NEAR(c.screenToWorldPoint({640, 720, 10}).y, 4, 1e-5);
    EXPECT_NEAR(c.screenToWorldPoint({1280, 360, 10}).x, 4 * 1280.0f / 720, 1e-4);
}

TEST_F(Cameras, SceneDataSetsTheViewAndBadValuesAreNamed) {
    Camera& c = camera("Eye", "MainCamera");
    EXPECT_TRUE(testsupport::readComponent(c, {{"fieldOfView", 45},
                                               {"orthographic", true},
                                               {"orthographicSize", 7},
                                               {"backgroundColor", {0.1, 0.2, 0.3}},
                                               {"depth", -1}})
                    .empty());
    EXPECT_EQ(c.fieldOfView, 45);
    EXPECT_TRUE(c.orthographic);
    EXPECT_EQ(c.orthographicSize, 7);
    // Scene data gave three numbers, so alpha is filled in as 1.
    EXPECT_EQ(c.backgroundColor, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(c.depth, -1);
    // Both broken rules must come back from one read, in this order. The limit of 180 is itself
    // excluded.
    const std::vector<std::string> expected = {"fieldOfView: must be between 0 and 180 degrees",
                                               "farClip: must be beyond nearClip"};
    EXPECT_EQ(testsupport::readComponent(c, {{"fieldOfView", 180}, {"farClip", 0.1}}), expected);
}

}  // namespace
