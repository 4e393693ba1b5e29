#include "game/career/HelpObject.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

namespace {
constexpr float followUpSeconds = 3;
constexpr float settleSeconds = 1.5f;
}  // namespace

void HelpObject::onEnable() {
    ModalPanel::onEnable();
    shownInFrame_ = require<engine::Input>().frame();
    // One help at a time: a hint still up from earlier (shown with the game running, so nothing
    // took it away) would print its text under this one's.
    for (HelpObject* other : world().findObjectsOfType<HelpObject>())
        if (other != this && other->isActiveAndEnabled()) other->gameObject().setActive(false);
}

void HelpObject::update() {
    const auto& input = require<engine::Input>();
    if (input.pointerDown() && input.frame() != shownInFrame_.get()) dismiss();
}

void HelpObject::back() {
    dismiss();
}

bool HelpObject::holdsInput() const {
    return world().time().timeScale() == 0;
}

void HelpObject::dismiss() {
    setTimeScale(1);
    gameObject().setActive(false);
    // The delayed call runs although the overlay is inactive by then.
    if (NextHelp) invoke(followUpSeconds, [this] { nextHelp(); });
}

void HelpObject::nextHelp() {
    if (!NextHelp && !pausesWithoutFollowUp()) return;
    setTimeScale(0);
    if (NextHelp) NextHelp->setActive(true);
    // Game time: this waits until a tap on the follow-up has resumed the game.
    invoke(settleSeconds, [this] { unscale(); });
}

void HelpObject::unscale() {
    setTimeScale(1);
}

void HelpObject::off() {
    setTimeScale(1);
    gameObject().setActive(false);
}

void HelpObject::setTimeScale(float scale) {
    world().time().setTimeScale(scale);
}

TRACKSIDE_COMPONENT(HelpObject) {
    describeHelpOverlay(t);
}

}  // namespace game
