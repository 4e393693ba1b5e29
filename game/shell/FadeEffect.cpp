/*
 * Covers the screen with the object's Image and clears it over several frames. start must have
 * cached the image before FadeOut can show anything; the coroutine checks it again after waiting.
 */
#include "game/shell/FadeEffect.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void FadeEffect::start() {
    Instance = this;
    image_ = gameObject().getComponent<engine::Image>();
}

FadeEffect::~FadeEffect() {
    // A later instance may have replaced this one, and its registration must survive.
    if (Instance == this) Instance = nullptr;
}

void FadeEffect::FadeOut() {
    startCoroutine(fadeOut());
}

engine::Coroutine FadeEffect::fadeOut() {
    if (!image_.get()) co_return;
    image_.get()->color = {0, 0, 0, 1};
    co_await engine::seconds(0.3);
    while (image_.get() && image_.get()->color.a > 0.001f) {
        // Removes a share of the remaining alpha: at rate 2 and 0.02 s, 1 becomes 0.96. The steps
        // shrink towards zero, hence the cutoff and the final assignment.
        image_.get()->color.a = engine::lerp(image_.get()->color.a, 0.0f, FadeRate * time().deltaTime);
        co_await engine::nextFrame();
    }
    if (image_.get()) image_.get()->color.a = 0;
    co_await engine::nextFrame();
}

TRACKSIDE_COMPONENT(FadeEffect) {
    t.field("FadeRate", &FadeEffect::FadeRate);
    t.op("FadeOut", &FadeEffect::FadeOut);
}

}  // namespace game
