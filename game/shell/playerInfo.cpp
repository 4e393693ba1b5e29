/*
 * Copies the stored name into a label and passes the avatar number to showOnly, once at start, so
 * later changes are not picked up here.
 */
#include "game/shell/playerInfo.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/Text.h"
#include "game/shell/LoadingProfile.h"
#include "game/shell/ShowOnly.h"
#include "game/shell/StoredKeys.h"

namespace game {

void playerInfo::start() {
    if (playerName) {
        const std::string stored = storeOf(*this).getString(keys::AvatarName);
        // An empty stored name counts as none.
        playerName->text = stored.empty() ? "No Name" : stored;
    }
    showOnly(playerImages, LoadingProfile::PlayerAvatarNumber);
}

TRACKSIDE_COMPONENT(playerInfo) {
    t.field("playerName", &playerInfo::playerName);
    t.field("playerImages", &playerInfo::playerImages);
}

}  // namespace game
