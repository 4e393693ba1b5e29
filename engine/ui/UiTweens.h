#pragma once
// Tweens of UI values on the world's tween manager (engine/tween/Tweens.h); the target is the
// component, so killing the component or its object ends them.
//
//   engine::tweenAnchorPosY(tweens, *rect, 500, 1.0f).setEase(engine::Ease::OutBack);

#include "engine/core/Math.h"

namespace engine {

class Tween;
class Tweens;
class RectTransform;
class Image;

Tween& tweenAnchorPos(Tweens& tweens, RectTransform& rect, const Vec2& to, float duration);
Tween& tweenAnchorPosX(Tweens& tweens, RectTransform& rect, float to, float duration);
Tween& tweenAnchorPosY(Tweens& tweens, RectTransform& rect, float to, float duration);
// The image clamps what it is given to 0..1, so a tween towards 1.1 is full before its end.
Tween& tweenFillAmount(Tweens& tweens, Image& image, float to, float duration);

}  // namespace engine
