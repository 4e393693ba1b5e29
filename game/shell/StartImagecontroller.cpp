/*
 * Runs the start-up screen as a chain of delayed calls. onEnable() takes one of three ways: an
 * instance marked StartUpScene loads the next scene, a notice already accepted leads to the logo,
 * and otherwise the notice waits for On_AgreeButton(), which stores the acceptance and joins the
 * logo's way. TitleStep() ends that way by changing the sprite on the logo's object.
 */
#include "game/shell/StartImagecontroller.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/shell/StoredKeys.h"

namespace game {

void StartImagecontroller::onEnable() {
    // The delays below run on game time, so a scale left at 0 would keep them from coming due.
    world().time().setTimeScale(1);
    if (StartUpScene) {
        invoke(6, [this] { require<engine::SceneManager>().loadScene(1); });
        return;
    }
    if (storeOf(*this).getInt(keys::PP) != 0) {
        showLogo();
        // The title appears 9 s after enabling, 5 here and 4 in TitleStep(); after a press of
        // agree it takes 10.
        invoke(5, [this] { TitleStep(); });
        return;
    }
    if (PrivacyObj) PrivacyObj->setActive(true);
    if (startimage) startimage->setActive(false);
}

void StartImagecontroller::On_AgreeButton() {
    engine::SettingsStore& store = storeOf(*this);
    // The starting coins come with the first acceptance only; a second press of the same notice
    // (a double tap, or a second copy of the game) must not reset a wallet.
    store.transaction([&] {
        // Leaves only the transaction: the logo is still shown and the title still scheduled.
        if (store.getInt(keys::PP) != 0) return;
        store.setInt(keys::PP, 1);
        store.setInt(keys::Coins, 100);
    });
    showLogo();
    invoke(6, [this] { TitleStep(); });
}

void StartImagecontroller::On_PrivacyButton() {
    require<engine::Platform>().openPrivacyPolicy();
}

void StartImagecontroller::showLogo() {
    if (PrivacyObj) PrivacyObj->setActive(false);
    if (startimage) startimage->setActive(true);
}

void StartImagecontroller::TitleStep() {
    invoke(4, [this] {
        // Checked when the delay ends, not when it is set; with no object or no Image on it the
        // picture stays as it is.
        if (!startimage) return;
        if (auto* image = startimage->getComponent<engine::Image>()) image->sprite = GameImg;
    });
}

TRACKSIDE_COMPONENT(StartImagecontroller) {
    t.field("StartUpScene", &StartImagecontroller::StartUpScene);
    t.field("startimage", &StartImagecontroller::startimage);
    t.field("PrivacyObj", &StartImagecontroller::PrivacyObj);
    t.field("GameImg", &StartImagecontroller::GameImg);
    t.op("On_AgreeButton", &StartImagecontroller::On_AgreeButton);
    t.op("On_PrivacyButton", &StartImagecontroller::On_PrivacyButton);
    t.rule([](const StartImagecontroller& s, engine::RuleReport& r) {
        // An instance that only moves on uses neither object, so it may leave both unset.
        if (s.StartUpScene) return;
        if (!s.startimage) r.fail("startimage", "must name the logo picture");
        if (!s.PrivacyObj) r.fail("PrivacyObj", "must name the privacy notice");
    });
}

}  // namespace game
