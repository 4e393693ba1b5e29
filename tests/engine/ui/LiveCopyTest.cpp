// Copies of UI elements in use (a template instantiated from a running object): a copy is not
// held, has no listeners of the original's and lays itself out where it sits; the original's
// press or drag goes on.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "support/UiScene.h"

using namespace engine;

namespace {

class LiveCopy : public uitest::UiScene {};

}  // namespace

TEST_F(LiveCopy, ACopyOfAHeldButtonIsNotHeldAndTheOriginalsClickStillLands) {
    GameObject& play = rectObject("Play", {0, 0}, {200, 80});
    play.addComponent<Image>();
    Button& original = play.addComponent<Button>();
    int clicks = 0;
    original.addListener([&] { ++clicks; });
    input().pressPointer(centre);
    frames(1);
    ASSERT_TRUE(original.isPressed());

    GameObject& panel = rectObject("Panel", {300, 0}, {400, 400});
    GameObject& copyObject = world.instantiate(play, &panel);
    Button& copy = *copyObject.getComponent<Button>();
    EXPECT_FALSE(copy.isPressed());
    copy.performAllClickActions();
    EXPECT_EQ(clicks, 0);
    // Laid out under its own parent, not where the original is.
    EXPECT_EQ(copyObject.getComponent<RectTransform>()->screenRect().center(), centre + Vec2(300, 0));
    world.destroy(copyObject);

    input().releasePointer();
    frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(original.isPressed());
}

TEST_F(LiveCopy, ACopyOfADraggedSliderIsNotDraggedAndTheOriginalFollowsThePointer) {
    GameObject& accel = rectObject("Accel", {0, 0}, {400, 40});  // x 440..840 on screen
    Slider& original = accel.addComponent<Slider>();
    original.maxValue = 10;
    input().pressPointer({540, 360});
    frames(1);
    ASSERT_TRUE(original.isDragging());

    GameObject& copyObject = world.instantiate(accel);
    EXPECT_FALSE(copyObject.getComponent<Slider>()->isDragging());
    world.destroy(copyObject);

    input().movePointer({740, 360});
    frames(1);
    EXPECT_FLOAT_EQ(original.value(), 7.5f);
    input().releasePointer();
    frames(1);
    EXPECT_FALSE(original.isDragging());
}
