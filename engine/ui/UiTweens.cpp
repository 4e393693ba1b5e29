/*
 * Each helper gives the tween manager a getter, a setter and an end value for one component. The
 * lambdas hold a Ref to it, not a reference to the caller's argument.
 */
#include "engine/ui/UiTweens.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween& tweenAnchorPos(Tweens& tweens, RectTransform& rect, const Vec2& to, float duration) {
    Ref<RectTransform> r = &rect;
    return tweens.to(
        rect, [r] { return r->anchoredPosition; }, [r](const Vec2& v) { r->setAnchoredPosition(v); }, to,
        duration);
}

Tween& tweenAnchorPosX(Tweens& tweens, RectTransform& rect, float to, float duration) {
    Ref<RectTransform> r = &rect;
    return tweens.to(
        rect, [r] { return r->anchoredPosition.x; },
        [r](const float& v) {
            // The other coordinate is read afresh at each step, so X and Y tweens can run on one
            // rect together.
            r->setAnchoredPosition({v, r->anchoredPosition.y});
        },
        to, duration);
}

Tween& tweenAnchorPosY(Tweens& tweens, RectTransform& rect, float to, float duration) {
    Ref<RectTransform> r = &rect;
    return tweens.to(
        rect, [r] { return r->anchoredPosition.y; },
        [r](const float& v) {
            r->setAnchoredPosition({r->anchoredPosition.x, v});
        },
        to, duration);
}

Tween& tweenFillAmount(Tweens& tweens, Image& image, float to, float duration) {
    Ref<Image> i = &image;
    // The tween carries its own unclamped value: reading the clamped fill back would stall a tween past 1.
    auto carried = std::make_shared<float>(image.fillAmount());
    return tweens.to(
        image, [carried] { return *carried; },
        [i, carried](const float& v) {
            *carried = v;
            i->setFillAmount(v);
        },
        to, duration);
}

}  // namespace engine
