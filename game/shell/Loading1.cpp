/*
 * Runs a timed progress bar beside a background scene load. Enabling the panel resets the timer
 * and starts the coroutine, update advances the bar, and the coroutine polls both before letting
 * the scene in.
 */
#include "game/shell/Loading1.h"

#include <cstdio>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"

namespace game {

void Loading1::onEnable() {
    timeSlider = 0;
    if (slider) slider->setValue(0);
    startCoroutine(loadSequence(Next_Scene));
}

void Loading1::update() {
    // Real time: the bar runs on while a level is paused behind the panel.
    timeSlider.get() += time().unscaledDeltaTime;
    if (slider) slider->setValue(timeSlider.get() / 6);
}

void Loading1::LoadButton() {
    startCoroutine(loadSequence(Next_Scene));
}

// The name is taken by value, so the coroutine owns its copy across suspensions.
engine::Coroutine Loading1::loadSequence(std::string scene) {
    co_await engine::nextFrame();
    const std::shared_ptr<engine::AsyncLoad> load = require<engine::SceneManager>().loadSceneAsync(scene);
    // Set before the coroutine next yields, so a quick load cannot replace the scene while the bar
    // is still filling.
    load->allowSceneActivation = false;
    char progress[32];
    std::snprintf(progress, sizeof progress, "Pro :%g", double(load->progress()));
    log().info(progress);
    while (!load->isDone()) {
        // Without a slider the timer gives the same fraction, so 3 s counts as 0.5.
        const float shown = slider ? slider->value() : timeSlider.get() / 6;
        // The bar passes 0.99 after about 5.94 s. A slower load keeps the panel waiting at a full
        // bar.
        if (load->progress() >= 0.9f && shown > 0.99f) load->allowSceneActivation = true;
        co_await engine::nextFrame();
    }
}

TRACKSIDE_COMPONENT(Loading1) {
    t.field("Next_Scene", &Loading1::Next_Scene);
    t.field("slider", &Loading1::slider);
    t.op("LoadButton", &Loading1::LoadButton);
    t.rule([](const Loading1& l, engine::RuleReport& r) {
        if (!l.slider) r.fail("slider", "must name the progress bar");
        if (l.Next_Scene.empty()) r.fail("Next_Scene", "must name the scene to load");
    });
}

}  // namespace game
