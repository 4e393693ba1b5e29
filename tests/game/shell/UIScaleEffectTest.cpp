/*
 * Tests the effect that grows a panel's children from nothing to full size when the panel is
 * activated. Panel builds five children and sets the effect's flags while inactive, since
 * activation starts the tweens; the tests then step frames and read the scales.
 */
#include "game/shell/UIScaleEffect.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "support/StepFrames.h"

namespace {

using testsupport::stepFrames;

struct Panel {
    engine::World world;
    engine::GameObject* panel = nullptr;
    std::vector<engine::GameObject*> items;

    explicit Panel(bool useDelay) {
        panel = &world.create("Panel");
        panel->setActive(false);
        for (int i = 0; i < 5; ++i) items.push_back(&panel->addChild("Item" + std::to_string(i)));
        auto& effect = panel->addComponent<game::UIScaleEffect>();
        effect.AllChilds = true;
        effect.UseDealy = useDelay;
    }
    float scaleOf(int i) const { return items[i]->transform.localScale.x; }
};

// Child i starts at 0.2 + 0.1 * i seconds, so the fourth starts at 0.5 and the fifth at 0.6. Frame
// 34 falls between those two, and frame 38 lies past both.
TEST(UIScaleEffect, StaggeredChildrenStartOneTenthApartSoTheFifthWaitsSixTenths) {
    Panel p(true);
    p.panel->setActive(true);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.scaleOf(i), 0.0f);
    stepFrames(p.world, 34);  // 0.567 s
    EXPECT_GT(p.scaleOf(3), 0.0f) << "the fourth started at 0.5 s";
    EXPECT_EQ(p.scaleOf(4), 0.0f);
    stepFrames(p.world, 4);  // 0.633 s
    EXPECT_GT(p.scaleOf(4), 0.0f);
    stepFrames(p.world, 60);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(p.scaleOf(i), 1.0f, 1e-4f);
}

TEST(UIScaleEffect, WithoutDelayAllStartTogetherAndReopeningRestartsFromNothing) {
    Panel p(false);
    p.panel->setActive(true);
    stepFrames(p.world, 14);  // 0.233 s
    for (int i = 0; i < 5; ++i) EXPECT_GT(p.scaleOf(i), 0.0f);
    stepFrames(p.world, 10);
    p.panel->setActive(false);
    p.panel->setActive(true);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.scaleOf(i), 0.0f);
    stepFrames(p.world, 60);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(p.scaleOf(i), 1.0f, 1e-4f) << "the old tweens are gone";
}

// With the time scale at 0 game time stands still, so both the delays and the growth have to run
// on unscaled time.
TEST(UIScaleEffect, ScalesInWhileTheGameIsPaused) {
    Panel p(true);
    p.world.time().setTimeScale(0);
    p.panel->setActive(true);
    stepFrames(p.world, 60);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(p.scaleOf(i), 1.0f, 1e-4f);
}

}  // namespace
