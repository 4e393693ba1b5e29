#include "game/shell/UIScaleEffect.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void UIScaleEffect::onEnable() {
    if (AllChilds) {
        ScaleObjs.clear();
        for (const auto& child : gameObject().children()) ScaleObjs.emplace_back(child.get());
    }
    auto& tweens = engine::Tweens::install(world());
    // Every element back to nothing first, so a panel reopened mid-animation starts over.
    for (const auto& element : ScaleObjs) {
        if (!element) continue;
        tweens.kill(*element);
        element->transform.localScale = {0, 0, 0};
    }
    for (std::size_t i = 0; i < ScaleObjs.size(); ++i) {
        if (!ScaleObjs[i]) continue;
        const float delay = 0.2f + (UseDealy ? 0.1f * float(i) : 0.0f);
        // In real time: a panel shown while the game is paused (a pause panel, a question that
        // holds the start-up screens) still scales in.
        tweens.scale(ScaleObjs[i]->transform, 1.0f, 0.3f)
            .setEase(engine::Ease::OutBack)
            .setDelay(delay)
            .setUpdate(engine::TimeMode::Real);
    }
}

TRACKSIDE_COMPONENT(UIScaleEffect) {
    t.field("ScaleObjs", &UIScaleEffect::ScaleObjs);
    t.field("UseDealy", &UIScaleEffect::UseDealy);
    t.field("AllChilds", &UIScaleEffect::AllChilds);
}

}  // namespace game
