/*
 * Gives the consent SDK a panel to ask the player with, from creation until destruction. The SDK
 * hands over a callback with showConsentForm, either button passes its choice to answer, and the
 * callback then receives it.
 */
#include "game/ads/ConsentFormScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace game {

void ConsentFormScreen::awake() {
    if (auto* platform = world().service<engine::Platform>()) platform->setConsentScreen(this);
}

void ConsentFormScreen::onDestroy() {
    // A later screen may have taken over.
    auto* platform = world().service<engine::Platform>();
    if (platform && platform->consent().screen() == this) platform->setConsentScreen(nullptr);
}

void ConsentFormScreen::showConsentForm(std::function<void(bool)> answered) {
    answered_ = std::move(answered);
    engine::setActive(Panel, true);
}

// Forgets the callback too, so hiding the form without a press reports no choice.
void ConsentFormScreen::hideConsentForm() {
    answered_ = nullptr;
    engine::setActive(Panel, false);
}

void ConsentFormScreen::answer(bool agreed) {
    // Taken out before hiding, which clears the stored callback. A second press then finds none
    // and reports nothing.
    auto answered = std::move(answered_.get());
    hideConsentForm();
    if (answered) answered(agreed);
}

TRACKSIDE_COMPONENT(ConsentFormScreen) {
    t.field("Panel", &ConsentFormScreen::Panel);
    t.op("Agree", &ConsentFormScreen::Agree);
    t.op("Disagree", &ConsentFormScreen::Disagree);
    t.rule([](const ConsentFormScreen& s, engine::RuleReport& r) {
        if (!s.Panel) r.fail("Panel", "must name the form's panel");
    });
}

}  // namespace game
