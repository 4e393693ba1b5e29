/*
 * Tests derive from Offscreen, fill its world, call draw() and then sample the frame with pixel(),
 * comparing colours through near() with what rgb() makes of an engine colour. draw() stores the
 * frame's bytes together with its width, so pixel() needs a draw() before it and answers for the
 * latest frame drawn.
 */
#pragma once
// One offscreen renderer shared by the drawing tests (making a context is slow), and a world with
// a screen, materials and render settings to draw.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/draw/OffscreenRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Materials.h"
#include "engine/render/RenderSettings.h"
#include "support/SharedRenderer.h"

namespace drawtest {

using Pixel = std::array<int, 3>;

inline Pixel rgb(const engine::Color& c) {
    // Rounds to the nearest step: 0.6 becomes 153.5 and is cut to 153. Channels are expected
    // within 0 to 1, as nothing clamps them here.
    auto byte = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

// Each channel within tolerance.
inline bool near(const Pixel& a, const Pixel& b, int tolerance = 3) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[static_cast<std::size_t>(i)] - b[static_cast<std::size_t>(i)]) > tolerance)
            return false;
    return true;
}

class Offscreen : public testing::Test {
protected:
    void SetUp() override {
        std::string why;
        renderer = testsupport::sharedRenderer(why);
        // The skip returns from SetUp and gtest then leaves the test body out, so draw() is not
        // reached with a null renderer.
        if (!renderer) GTEST_SKIP() << "no EGL device to draw offscreen with: " << why;
        world.setService<engine::Screen>(&screen);
        engine::Materials::install(world);
        engine::RenderSettings::install(world);
    }

    engine::Camera& addCamera(const engine::Vec3& position = {0, 0, 0}) {
        engine::GameObject& o = world.create("Main Camera");
        o.tag = "MainCamera";
        o.transform.setPosition(position);
        return o.addComponent<engine::Camera>();
    }

    void setSky(const engine::Color& color) {
        engine::Materials::install(world).get("Sky").color = color;
        engine::RenderSettings::install(world).skybox = "Sky";
    }

    void draw(int width, int height) {
        std::string why;
        ASSERT_TRUE(renderer->draw(world, width, height, why)) << why;
        pixels = renderer->readPixels();
        drawnWidth = width;
    }

    // x from the left, y from the top.
    Pixel pixel(int x, int y) const {
        // Four bytes a pixel, rows packed from the top: (64, 36) in a frame 128 wide starts at (36
        // * 128 + 64) * 4 = 18688. The fourth byte is left out of the result.
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(drawnWidth) +
                               static_cast<std::size_t>(x)) *
                              4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    engine::OffscreenRenderer* renderer = nullptr;
    // Declared before the world, which is given its address in SetUp, so it is destroyed after the
    // world.
    engine::Screen screen;  // 1280 x 720
    engine::World world;
    std::vector<std::uint8_t> pixels;
    int drawnWidth = 0;
};

}  // namespace drawtest
