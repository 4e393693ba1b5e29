/*
 * Checks the tweens that move a rect's anchored position and fill an image, by stepping a world
 * halfway and to the end of one-second tweens, and by killing them through the object that owns
 * the component.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/StepFrames.h"

using namespace engine;
using testsupport::stepFrames;

TEST(UiTweens, MoveTheAnchorAndFillTheImage) {
    World world;
    Tweens& tweens = Tweens::install(world);
    GameObject& box = world.create("Box");
    auto& rect = box.addComponent<RectTransform>();
    auto& image = box.addComponent<Image>();
    image.setFillAmount(0);
    tweenAnchorPosY(tweens, rect, 500, 1);
    tweenFillAmount(tweens, image, 1.5f, 1);
    stepFrames(world, 30);
    EXPECT_NEAR(rect.anchoredPosition.y, 250, 1e-2f);
    // Half of the 1.5 target. The tween runs towards the target as given, and the image limits the
    // amount it holds, so the end below is 1.
    EXPECT_NEAR(image.fillAmount(), 0.75f, 1e-3f);
    stepFrames(world, 30);
    EXPECT_EQ(image.fillAmount(), 1);
}

TEST(UiTweens, KillingTheComponentsObjectEndsThem) {
    World world;
    Tweens& tweens = Tweens::install(world);
    GameObject& box = world.create("Box");
    auto& rect = box.addComponent<RectTransform>();
    tweenAnchorPosX(tweens, rect, 100, 1);
    tweenAnchorPos(tweens, rect, {100, 100}, 1);
    stepFrames(world, 30);
    // The tweens were started on the rect but are found through its object, and kill returns how
    // many it ended.
    EXPECT_EQ(tweens.kill(box), 2);
    const Vec2 stoppedAt = rect.anchoredPosition;
    stepFrames(world, 30);
    EXPECT_EQ(rect.anchoredPosition, stoppedAt);
}
