/*
 * Turns pointer positions into a value and the value into anchors. A press, each frame of a drag
 * and the release pass a screen point to dragTo, which converts it to a fraction of the travel
 * rect and calls setValue. Values are clamped before they are kept, and showValue then moves the
 * handle and fill. Only setValue notifies; awake and setValueWithoutNotify change the value
 * silently.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/ActionList.h"
#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TRACKSIDE_COMPONENT(Slider) {
    t.field("value", Slider::valueStorage());
    t.field("minValue", &Slider::minValue);
    t.field("maxValue", &Slider::maxValue);
    t.field("wholeNumbers", &Slider::wholeNumbers);
    t.field("interactable", &Slider::interactable);
    t.field("direction", &Slider::direction);
    t.field("handleRect", &Slider::handleRect);
    t.field("fillRect", &Slider::fillRect);
    t.field("onValueChanged", &Slider::onValueChanged);
    t.op("SetValue", &Slider::setValue);
    t.rule([](const Slider& s, RuleReport& r) {
        if (s.minValue > s.maxValue) r.fail("minValue", "must not exceed maxValue");
    });
}

namespace {
bool isHorizontal(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}
bool isReversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
}  // namespace

// With the range reversed, say 5 to 2, every input ends at maxValue, 2. A NaN input becomes
// minValue, because fmax returns its other argument.
float Slider::clamped(float v) const {
    // Not std::clamp: a range set the wrong way round from code must not be undefined behaviour.
    v = std::fmin(std::fmax(v, minValue), maxValue);
    return wholeNumbers ? std::round(v) : v;
}

bool Slider::store(float v) {
    v = clamped(v);
    // Compared after clamping: asking for 7 on a 0..1 slider already at 1 is no change, so nobody
    // is notified.
    if (v == value_) return false;
    value_ = v;
    showValue();
    return true;
}

void Slider::setValue(float v) {
    if (!store(v)) return;
    // An action may replace the scene at once; the listeners of a slider gone with it do not run.
    const Ref<Slider> self(this);
    // Copied before the actions run, since one of them may set the value again or destroy the
    // slider. Listeners get the value this call stored.
    const float now = value_;
    performActions(onValueChanged, *this);
    if (self) listeners_.call(now);
}

void Slider::setValueWithoutNotify(float v) {
    store(v);
}

float Slider::normalizedValue() const {
    // An empty or reversed range reads as 0 instead of dividing by zero or a negative width.
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::awake() {
    // Scene data outside the range is brought into it quietly, as if it had been set that way.
    value_ = clamped(value_);
    // Called directly because store would skip it for a value already in range, leaving the rects
    // where the scene put them.
    showValue();
}

// Writes only the anchors on the slider's axis. For 0.25 in 0..1 going RightToLeft, the handle
// sits at 0.75 and the fill spans 0.75 to 1.
void Slider::showValue() {
    const int axis = isHorizontal(direction) ? 0 : 1;
    const float at = isReversed(direction) ? 1 - normalizedValue() : normalizedValue();
    if (RectTransform* handle = handleRect.get()) handle->anchorMin[axis] = handle->anchorMax[axis] = at;
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin[axis] = isReversed(direction) ? at : 0;
        fill->anchorMax[axis] = isReversed(direction) ? 1 : at;
    }
}

// Null when neither rect exists; dragTo then does nothing.
RectTransform* Slider::travelRect() const {
    if (const RectTransform* handle = handleRect.get())
        if (RectTransform* area = handle->parentRect()) return area;
    return gameObject().getComponent<RectTransform>();
}

void Slider::dragTo(const Vec2& screen) {
    RectTransform* area = travelRect();
    const auto local = area ? area->screenToLocal(screen) : std::nullopt;
    if (!local) return;
    const int axis = isHorizontal(direction) ? 0 : 1;
    const Rect r = area->rect();
    if (r.size()[axis] <= 0) return;
    // Clamped so that a pointer past either end pins the value there. With r.min at -50, a size of
    // 200 and a local position of 0, this gives 0.25, or 0.75 once reversed.
    float along = clamp01(((*local)[axis] - r.min[axis]) / r.size()[axis]);
    if (isReversed(direction)) along = 1 - along;
    setValue(lerp(minValue, maxValue, along));
}

void Slider::onPointerDown(PointerEvent& event) {
    if (!interactable) return;
    // Set before dragTo, whose actions may disable the slider; onDisable must be able to clear the
    // flag last.
    dragging_ = true;
    dragTo(event.position);
}

void Slider::update() {
    if (!dragging_.get()) return;
    const auto& input = require<Input>();
    // Movement sends no event, so the drag polls the input. Losing interactable ends the drag at
    // the last value.
    if (!input.pointerHeld() || !interactable) {
        dragging_ = false;
        return;
    }
    dragTo(input.pointerPosition());
}

void Slider::onPointerUp(PointerEvent& event) {
    if (dragging_.get() && interactable) dragTo(event.position);
    dragging_ = false;
}

}  // namespace engine
