/*
 * Checks a fade that turns the screen black within the call, holds it, then runs down to clear
 * over later frames, and a global Instance pointer that follows the life of its object. Each test
 * builds its own world and steps one frame before it reads Instance.
 */
#include "game/shell/FadeEffect.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "support/StepFrames.h"

namespace {

using testsupport::stepFrames;

TEST(FadeEffect, FlashesBlackHoldsThenFadesToExactlyClear) {
    engine::World world;
    engine::GameObject& screen = world.create("Fade");
    screen.setActive(false);
    auto& image = screen.addComponent<engine::Image>();
    image.color = {0, 0, 0, 0};
    auto& fade = screen.addComponent<game::FadeEffect>();
    screen.setActive(true);
    stepFrames(world, 1);
    ASSERT_EQ(game::FadeEffect::Instance, &fade);

    game::FadeEffect::Instance->FadeOut();
    EXPECT_FLOAT_EQ(image.color.a, 1.0f) << "black at once, even from clear";
    // 17 frames at 60 a second are 0.283 s, inside the hold; three more make 0.333 s, so the fade
    // has begun but not ended.
    stepFrames(world, 17);
    EXPECT_FLOAT_EQ(image.color.a, 1.0f) << "held for 0.3 s";
    stepFrames(world, 3);
    EXPECT_LT(image.color.a, 1.0f);
    EXPECT_GT(image.color.a, 0.0f);
    stepFrames(world, 600);
    // Compared exactly: the fade must land on 0, not merely come close.
    EXPECT_EQ(image.color.a, 0.0f);
}

TEST(FadeEffect, InstanceIsClearedWithItsObject) {
    engine::World world;
    engine::GameObject& screen = world.create("Fade");
    screen.addComponent<engine::Image>();
    screen.addComponent<game::FadeEffect>();
    stepFrames(world, 1);
    ASSERT_NE(game::FadeEffect::Instance, nullptr);
    world.destroy(screen);
    stepFrames(world, 1);
    EXPECT_EQ(game::FadeEffect::Instance, nullptr);
}

}  // namespace
