/*
 * Turns a lost window into one press of the pause button on the same object. Each frame update()
 * compares the screen's loss counter with the last one seen, notes a pause as owed when it has
 * moved, and runs the button's click actions once canPress() agrees. onEnable() fetches the
 * screen; without one the component stays idle.
 */
#include "game/shell/PauseWhenAway.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInput.h"

namespace game {

namespace {
bool away(const engine::Screen& screen) {
    return !screen.focused || !screen.visible;
}
}  // namespace

TRACKSIDE_COMPONENT(PauseWhenAway) {
    t.rule([](const PauseWhenAway& c, engine::RuleReport& r) {
        if (!c.gameObject().getComponent<engine::Button>())
            r.fail("", "must sit on a pause button (a Button)");
    });
}

void PauseWhenAway::onEnable() {
    screen_ = world().service<engine::Screen>();
    if (!screen_.get()) return;
    // Losses counted before this moment are taken as seen; only being away right now leaves a
    // pause owed.
    seenLosses_ = screen_.get()->awayCount;
    owed_ = away(*screen_.get());
}

void PauseWhenAway::update() {
    const engine::Screen* screen = screen_.get();
    if (!screen) return;
    if (screen->awayCount != seenLosses_.get()) {
        seenLosses_ = screen->awayCount;
        owed_ = true;  // even a loss already over by now: the player looked away
    } else if (!away(*screen)) {
        // Reached only in a frame with no new loss. If the counter moves from 3 to 4 and the
        // player is already back, the press gets that one frame; if the button is blocked then,
        // the next update drops it.
        owed_ = false;
    }
    if (!owed_.get() || !canPress()) return;
    owed_ = false;
    gameObject().getComponent<engine::Button>()->performAllClickActions();
}

bool PauseWhenAway::canPress() const {
    const auto* button = gameObject().getComponent<engine::Button>();
    const auto* ui = world().service<engine::UiInput>();
    return button && button->isActiveAndEnabled() && button->interactable &&
           (!ui || ui->takesInput(gameObject()));
}

}  // namespace game
