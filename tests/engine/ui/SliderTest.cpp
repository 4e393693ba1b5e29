/*
 * Sets a slider from code, by pointer and through a named operation, and checks the value kept and
 * who is told. The fixture gives it the range 0 to 10 and two witnesses: an action that counts
 * changes and a listener that records the values. Both must agree, and both stay silent when the
 * kept value does not change.
 */
#include "engine/ui/Slider.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/PointerEvent.h"
#include "support/UiScene.h"

using namespace engine;

namespace {

class Throttle : public Component {
public:
    int changes = 0;
    void Changed() { ++changes; }
};

TRACKSIDE_COMPONENT(Throttle) {
    t.op("Changed", &Throttle::Changed);
}

class Sliders : public uitest::UiScene {
protected:
    Sliders() {
        GameObject& o = rectObject("Accel", {0, 0}, {400, 40});
        slider = &o.addComponent<Slider>();
        slider->minValue = 0;
        slider->maxValue = 10;
        throttle = &world.create("Train").addComponent<Throttle>();
        slider->onValueChanged = {{throttle, "Changed", {}}};
        slider->addListener([this](float v) { heard.push_back(v); });
    }
    Slider* slider;
    Throttle* throttle;
    std::vector<float> heard;
};

TEST_F(Sliders, SetValueClampsToTheRangeAndNotifiesOnlyChanges) {
    struct Case {
        float set, kept;
        bool notified;
    };
    // The cases build on each other, as notifying depends on the value kept before. 25 is held at
    // 10 and notifies; 11 is held at 10 too, which is no change, so nobody hears of it.
    const Case cases[] = {{4, 4, true},   {4, 4, false},   {-3, 0, true},
                          {25, 10, true}, {11, 10, false}, {2.5f, 2.5f, true}};
    int expectedChanges = 0;
    for (const Case& c : cases) {
        slider->setValue(c.set);
        expectedChanges += c.notified;
        EXPECT_EQ(slider->value(), c.kept) << c.set;
        EXPECT_EQ(throttle->changes, expectedChanges) << c.set;
        // An assert, because back() below must not be called on an empty vector.
        ASSERT_EQ(static_cast<int>(heard.size()), expectedChanges) << c.set;
        if (c.notified) {
            EXPECT_EQ(heard.back(), c.kept);
        }
    }
}

TEST_F(Sliders, WholeNumbersRoundAndQuietSetsNotifyNobody) {
    slider->wholeNumbers = true;
    slider->setValue(3.6f);
    EXPECT_EQ(slider->value(), 4);
    slider->setValueWithoutNotify(7.2f);
    EXPECT_EQ(slider->value(), 7);
    // The 1 comes from setValue(3.6); the quiet set to 7 added nothing.
    EXPECT_EQ(throttle->changes, 1);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
}

TEST_F(Sliders, DraggingAlongTheSliderSetsTheValueUnderThePointer) {
    // The slider spans x 440..840 on screen.
    input().pressPointer({540, 360});
    frames(1);
    // 100 of the 400 pixels along, so a quarter of the range of 10.
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_TRUE(slider->isDragging());
    input().movePointer({2000, 360});  // past the end: held at the maximum
    frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // y 300 is off the slider, which spans y 340..380, yet the drag goes on and x alone counts:
    // 300 of 400 pixels gives 7.5. The move must take effect although the release follows before
    // the next frame.
    input().movePointer({740, 300});
    input().releasePointer();
    frames(2);
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    EXPECT_FALSE(slider->isDragging());
}

TEST_F(Sliders, ANonInteractableSliderIgnoresThePointerButNotCode) {
    slider->interactable = false;
    // On a slider that took presses, this tap would set 2.5.
    tap({540, 360});
    EXPECT_EQ(slider->value(), 0);
    slider->setValue(5);
    EXPECT_EQ(slider->value(), 5);
}

TEST_F(Sliders, TheSetValueOperationServesClickActions) {
    std::string why;
    // The operation clamps as setValue does, so 12 ends as 10.
    ASSERT_TRUE(perform({slider, "SetValue", 12.0f}, &why)) << why;
    EXPECT_EQ(slider->value(), 10);
}

}  // namespace
