#include "game/shell/Loading.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"

namespace game {

void Loading::onEnable() {
    world().time().setTimeScale(1);
}

void Loading::update() {
    if (!slider) return;
    slider->setValue(slider->value() + time().deltaTime / 6);
    if (slider->value() < 1) return;
    // Asked again each frame until the scene is replaced, as the load takes effect at the frame's end.
    require<engine::SceneManager>().loadScene(SceneName);
    log().info("Scene Loding Call");
}

TRACKSIDE_COMPONENT(Loading) {
    t.field("slider", &Loading::slider);
    t.field("SceneName", &Loading::SceneName);
    t.rule([](const Loading& l, engine::RuleReport& r) {
        if (!l.slider) r.fail("slider", "must name the progress bar");
        if (l.SceneName.empty()) r.fail("SceneName", "must name the scene to load");
    });
}

}  // namespace game
