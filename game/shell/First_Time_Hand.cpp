#include "game/shell/First_Time_Hand.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "game/shell/ShowOnly.h"
#include "game/shell/StoredKeys.h"

namespace game {

void First_Time_Hand::onEnable() {
    engine::SettingsStore& store = storeOf(*this);
    if (Off_FT_InGamePlay) {
        // Each level start would otherwise sync the disk to store what it already holds.
        if (store.getInt(keys::FirstTime) != 1) store.setInt(keys::FirstTime, 1);
        return;
    }
    // Any value but 0 counts as seen: a damaged flag hides the hands rather than showing them forever.
    if (store.getInt(keys::FirstTime) == 0) {
        setActiveAll(Hand, true);
        world().time().setTimeScale(1);
    } else {
        setActiveAll(Hand, false);
    }
}

TRACKSIDE_COMPONENT(First_Time_Hand) {
    t.field("Off_FT_InGamePlay", &First_Time_Hand::Off_FT_InGamePlay);
    t.field("Hand", &First_Time_Hand::Hand);
}

}  // namespace game
