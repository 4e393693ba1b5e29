// The orbit camera as the driving screen wires it: a touchpad over the screen turns it, two
// fingers on it zoom instead of turning.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "FakeLevel.h"
#include "ScreenTouchpad.h"
#include "game/cameras/OrbitCamera.h"
#include "game/cameras/PinchZoom.h"
#include "support/StepFrames.h"

namespace {

using engine::Vec2;

// A drag and a pinch reach the same camera here: the touchpad feeds its turning, while PinchZoom
// on the touchpad's object changes its distance. The tests move pointers or touches, step whole
// frames and then read the camera.
class OrbitOnATouchpad : public testing::Test {
protected:
    OrbitOnATouchpad() {
        engine::TouchPad& pad = camerastest::screenTouchpad(world, screen, "Touchpad");
        auto& zoom = pad.gameObject().addComponent<game::PinchZoom>();
        // PinchZoom does nothing with any other count.
        zoom.count = 2;
        zoom.TouchPad = &pad;

        engine::GameObject& root = world.create("Train");
        engine::GameObject& locomotive = world.create("Locomotive", &root);
        locomotive.transform.localPosition = {0, 2.2f, 1.5f};
        orbit = &world.create("OrbitCamera", &root).addComponent<game::OrbitCamera>();
        orbit->target = &locomotive;
        orbit->distance = 10;
        frames(31);  // past the opening drift
    }
    // The static pointer outlives the fixture, so it is cleared before the world and its camera
    // are destroyed.
    ~OrbitOnATouchpad() override { game::OrbitCamera::instance = nullptr; }

    void frames(int n) { testsupport::stepFrames(world, n); }
    engine::Input& input() { return *world.service<engine::Input>(); }
    void dragBy(Vec2 step, int count) { camerastest::dragBy(world, step, count, onEachFrame); }
    // The camera's height above the rails, the level of the train's root.
    float height() const { return orbit->transform().localPosition.y; }
    float targetHeight() const { return orbit->target->transform.localPosition.y; }
    std::function<void()> onEachFrame = [] {};

    // Declared before the world, which is handed a pointer to it, so that it is destroyed after
    // the world.
    engine::Screen screen;
    engine::World world;
    camerastest::FakeLevel level;
    game::OrbitCamera* orbit = nullptr;
};

TEST_F(OrbitOnATouchpad, ADragTurnsItAndTwoFingersZoomWithoutTurning) {
    const float yaw = orbit->yaw();
    input().pressPointer({400, 300});
    frames(1);
    input().movePointer({420, 300});
    frames(1);
    EXPECT_NE(orbit->yaw(), yaw);
    input().releasePointer();
    // A lifted finger still counts in the frame it ends in, so a second frame passes before the
    // reference yaw is read and the pinch begins.
    frames(2);

    const float turned = orbit->yaw();
    input().beginTouch(0, {500, 300});
    input().beginTouch(1, {700, 300});
    frames(1);
    input().moveTouch(0, {480, 310});
    input().moveTouch(1, {720, 290});
    frames(1);
    EXPECT_EQ(orbit->yaw(), turned);
    // The fingers go from 200 to about 241 pixels apart, far more than one frame's zoom allows, so
    // the distance drops by the full 0.8: 10 - 0.8 = 9.2.
    EXPECT_NEAR(orbit->distance, 9.2f, 1e-3f);
}

TEST_F(OrbitOnATouchpad, ADragKeepsItAboveTheRailsWithinItsPitchLimits) {
    for (float distance : {5.0f, 14.0f, 30.0f}) {
        orbit->distance = distance;
        // Down as far as it goes: never under the rails.
        onEachFrame = [&] {
            EXPECT_LE(orbit->pitch(), orbit->yMaxLimit);
            EXPECT_GE(height(), 1 - 1e-3f) << distance;
        };
        dragBy({0, 12}, 40);
        input().releasePointer();
        frames(2);
        // The target is 2.2 m up, so the floor stops the pitch at asin(1.2 / distance): about 13.9
        // degrees at 5 m, but only 2.3 at 30 m.
        EXPECT_NEAR(height(), 1, 1e-3f) << distance;
        // Up as far as it goes: 20 degrees above, looking down.
        onEachFrame = [&] { EXPECT_GE(orbit->pitch(), orbit->yMinLimit); };
        // Replacing the callback first matters: the old one captured this pass's distance by
        // reference. The way up is the longer one, about 34 degrees at 5 m, hence more steps than
        // on the way down.
        dragBy({0, -12}, 60);
        input().releasePointer();
        frames(2);
        EXPECT_NEAR(orbit->pitch(), -20, 1e-3f);
        EXPECT_NEAR(height() - targetHeight(), distance * std::sin(glm::radians(20.0f)), 1e-2f) << distance;
        EXPECT_LT(orbit->transform().forward().y, -0.3f);
    }
}

TEST_F(OrbitOnATouchpad, AfterACrashItDriftsWhateverTheTouchpadDoes) {
    level.isCrashed = true;
    float yaw = orbit->yaw();
    const float pitch = orbit->pitch();
    onEachFrame = [&] {
        // The callback moves the reference yaw on after each check, so every frame's turn is
        // measured by itself, the press's frame included.
        EXPECT_NEAR(orbit->yaw() - yaw, -0.05f * orbit->xSpeed * orbit->distance * 0.05f, 1e-3f);
        yaw = orbit->yaw();
    };
    dragBy({15, 10}, 20);
    EXPECT_EQ(orbit->pitch(), pitch);
}

}  // namespace
