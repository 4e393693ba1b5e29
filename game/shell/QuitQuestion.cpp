/*
 * Freezes game time while its object is enabled and puts the earlier scale back on disable, with
 * Quit() handed to the platform.
 */
#include "game/shell/QuitQuestion.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace game {

void QuitQuestion::onEnable() {
    // Must be read before the zero is set, or closing would restore a standstill.
    timeScaleBefore_ = world().time().timeScale();
    stopped_ = true;
    world().time().setTimeScale(0);
}

void QuitQuestion::onDisable() {
    if (!stopped_.get()) return;
    stopped_ = false;
    world().time().setTimeScale(timeScaleBefore_.get());
}

void QuitQuestion::Quit() {
    require<engine::Platform>().quit();
}

TRACKSIDE_COMPONENT(QuitQuestion) {
    t.op("Quit", &QuitQuestion::Quit);
}

}  // namespace game
