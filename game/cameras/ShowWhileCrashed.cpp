/*
 * Copies the level's crashed state onto the target's active flag each frame.
 */
#include "game/cameras/ShowWhileCrashed.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/cameras/FilmedLevel.h"

namespace game {

void ShowWhileCrashed::update() {
    const bool crashed = FilmedLevel::instance && FilmedLevel::instance->crashed();
    // Comparing first means setActive() is called only on a change; having no level counts as not
    // crashed.
    if (Target && Target->activeSelf() != crashed) Target->setActive(crashed);
}

TRACKSIDE_COMPONENT(ShowWhileCrashed) {
    t.field("Target", &ShowWhileCrashed::Target);
    t.rule([](const ShowWhileCrashed& c, engine::RuleReport& r) {
        if (!c.Target) r.fail("Target", "must name the object to show while the train is crashed");
    });
}

}  // namespace game
