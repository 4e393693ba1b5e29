// The orbit camera as the driving screen wires it: a touchpad over the screen turns it, two
// fingers on it zoom instead of turning.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TouchPad.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "game/cameras/OrbitCamera.h"
#include "game/cameras/PinchZoom.h"
#include "support/StepFrames.h"

namespace {

using engine::Vec2;

class OrbitOnATouchpad : public testing::Test {
protected:
    OrbitOnATouchpad() {
        world.setService<engine::Screen>(&screen);
        engine::UiInput::install(world);
        engine::GameObject& canvas = world.create("Canvas");
        canvas.addComponent<engine::Canvas>();
        engine::GameObject& padObject = canvas.addChild("Touchpad");
        auto& rect = padObject.addComponent<engine::RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        auto& pad = padObject.addComponent<engine::TouchPad>();
        auto& zoom = padObject.addComponent<game::PinchZoom>();
        zoom.count = 2;
        zoom.TouchPad = &pad;

        engine::GameObject& root = world.create("Train");
        engine::GameObject& locomotive = world.create("Locomotive", &root);
        orbit = &world.create("OrbitCamera", &root).addComponent<game::OrbitCamera>();
        orbit->target = &locomotive;
        orbit->distance = 10;
        frames(31);  // past the opening drift
    }
    ~OrbitOnATouchpad() override { game::OrbitCamera::instance = nullptr; }

    void frames(int n) { testsupport::stepFrames(world, n); }
    engine::Input& input() { return *world.service<engine::Input>(); }

    engine::Screen screen;
    engine::World world;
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
    frames(2);

    const float turned = orbit->yaw();
    input().beginTouch(0, {500, 300});
    input().beginTouch(1, {700, 300});
    frames(1);
    input().moveTouch(0, {480, 310});
    input().moveTouch(1, {720, 290});
    frames(1);
    EXPECT_EQ(orbit->yaw(), turned);
    EXPECT_NEAR(orbit->distance, 9.2f, 1e-3f);
}

}  // namespace
