/*
 * Runs the avatar and name page, then hands over to the loading panel. When the store says an
 * avatar was accepted before, start goes straight to that panel. Otherwise next and Previous step
 * the shared index, showAvatar brings it into range and shows that avatar, and AcceptButton stores
 * the outcome and opens the panel.
 */
#include "game/shell/LoadingProfile.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/ShowOnly.h"
#include "game/shell/StoredKeys.h"

namespace game {

namespace {
void setInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}
}  // namespace

void LoadingProfile::start() {
    if (storeOf(*this).getInt(keys::AvatarSelected) != 1) return;
    if (AvatarSelection) AvatarSelection->setActive(false);
    if (Loading) Loading->setActive(true);
}

void LoadingProfile::next() {
    ++PlayerAvatarNumber;
    // This clamps the index, so it has to run before the log line and the test below.
    showAvatar();
    log().info(std::to_string(PlayerAvatarNumber));
    if (PlayerAvatarNumber > 4) {
        setInteractable(nex, false);
        setInteractable(pre, true);
    }
}

void LoadingProfile::Previous() {
    --PlayerAvatarNumber;
    showAvatar();
    if (PlayerAvatarNumber <= 0) {
        setInteractable(nex, true);
        setInteractable(pre, false);
    }
}

void LoadingProfile::showAvatar() {
    // A press past either end (a button left interactable by the scene) stays on the last avatar.
    const int last = std::max(0, int(avatars.size()) - 1);
    // With six avatars, 6 becomes 5 and -1 becomes 0. An empty list gives 0 as well, because last
    // is kept from going below 0.
    PlayerAvatarNumber = std::clamp(PlayerAvatarNumber, 0, last);
    showOnly(avatars, PlayerAvatarNumber);
}

void LoadingProfile::AcceptButton() {
    engine::SettingsStore& store = storeOf(*this);
    // The flag that start reads is written together with the name, in one transaction. An unset
    // label stores an empty name.
    store.transaction([&] {
        store.setString(keys::AvatarName, name ? name->text : std::string());
        store.setInt(keys::AvatarSelected, 1);
        store.setInt(keys::GDPRConsentAd, 1);
    });
    if (Loading) Loading->setActive(true);
}

void LoadingProfile::privacybutton() {
    require<engine::Platform>().openPrivacyPolicy();
}

TRACKSIDE_COMPONENT(LoadingProfile) {
    t.field("avatars", &LoadingProfile::avatars);
    t.field("AvatarSelection", &LoadingProfile::AvatarSelection);
    t.field("Loading", &LoadingProfile::Loading);
    t.field("name", &LoadingProfile::name);
    t.field("nex", &LoadingProfile::nex);
    t.field("pre", &LoadingProfile::pre);
    t.op("next", &LoadingProfile::next);
    t.op("Previous", &LoadingProfile::Previous);
    t.op("AcceptButton", &LoadingProfile::AcceptButton);
    t.op("privacybutton", &LoadingProfile::privacybutton);
    t.rule([](const LoadingProfile& p, engine::RuleReport& r) {
        // next turns nex off only above index 4, which the clamp in showAvatar never lets a
        // shorter list reach.
        if (p.avatars.size() < 6) r.fail("avatars", "must hold at least 6 avatars");
        if (!p.Loading) r.fail("Loading", "must name the loading panel that follows");
    });
}

}  // namespace game
