#include "game/economy/Mode_Ads.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/shell/StoredKeys.h"

namespace game {

void Mode_Ads::onEnable() {
    // Any value but 0 counts as open: the key is only ever written as 1.
    if (storeOf(*this).getInt(keys::Mode(ModeName)) != 0) gameObject().setActive(false);
}

TRACKSIDE_COMPONENT(Mode_Ads) {
    t.field("ModeName", &Mode_Ads::ModeName);
    t.rule([](const Mode_Ads& m, engine::RuleReport& r) {
        if (m.ModeName != modes::Traffic && m.ModeName != modes::Junction)
            r.fail("ModeName", "must be \"Traffic\" or \"Junction\"");
    });
}

}  // namespace game
