/*
 * Uses the slider's own value as the timer: each update adds deltaTime / 7 until it reaches 1,
 * then switches on the optional panel and animation and closes this object.
 */
#include "game/shell/loadingPannels.h"

#include "engine/anim/Animation.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

namespace game {

void loadingPannels::update() {
    if (!slider) return;
    slider->setValue(slider->value() + time().deltaTime / 7);
    if (slider->value() < 1) return;
    if (PannelToActve) PannelToActve->setActive(true);
    if (anim) anim->setEnabled(true);
    // Emptied before closing, or the next opening would finish on its first update.
    slider->setValue(0);
    gameObject().setActive(false);
}

TRACKSIDE_COMPONENT(loadingPannels) {
    t.field("slider", &loadingPannels::slider);
    t.field("PannelToActve", &loadingPannels::PannelToActve);
    t.field("anim", &loadingPannels::anim);
    t.rule([](const loadingPannels& l, engine::RuleReport& r) {
        if (!l.slider) r.fail("slider", "must name the progress bar");
    });
}

}  // namespace game
