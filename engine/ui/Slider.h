#pragma once
// A value in minValue..maxValue, set from code or by dragging with the pointer along the slider.
// Setting a value clamps it (and rounds it with wholeNumbers); only a change of the value runs the
// onValueChanged actions from scene data and then the listeners added from code.
// The handle (and fill) rects are moved along the slider to show the value.

#include <functional>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/FieldType.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline EnumTable enumTable(SliderDirection) {
    static const EnumEntry table[] = {{"LeftToRight", SliderDirection::LeftToRight},
                                      {"RightToLeft", SliderDirection::RightToLeft},
                                      {"BottomToTop", SliderDirection::BottomToTop},
                                      {"TopToBottom", SliderDirection::TopToBottom}};
    return table;
}

class Slider final : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Moved to the value; it travels across its parent rect (or the slider's own, without a parent rect).
    Ref<RectTransform> handleRect;
    // Stretched from the start of the slider to the value.
    Ref<RectTransform> fillRect;
    std::vector<ClickAction> onValueChanged;

    float value() const { return value_; }
    void setValue(float value);
    // Sets the value (clamped) without running actions or listeners.
    void setValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void addListener(std::function<void(float)> listener) { listeners_.add(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    bool isDragging() const { return dragging_.get(); }

    void awake() override;
    void update() override;
    void onDisable() override { dragging_ = false; }
    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;

    // Where the value is kept, for the field description (scene data "value").
    static auto valueStorage() { return &Slider::value_; }

private:
    float clamped(float v) const;
    // False when nothing changed.
    bool store(float v);
    void showValue();
    void dragTo(const Vec2& screen);
    RectTransform* travelRect() const;

    float value_ = 0;
    Transient<bool> dragging_;
    ListenerList<float> listeners_;
};

}  // namespace engine
