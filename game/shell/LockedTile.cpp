/*
 * Keeps a tile's lock picture in step with its button and explains a press on a locked tile. The
 * state is read afresh from the button each time, while lockShown_ only remembers what was last
 * shown, so update touches the Lock object only on a change.
 */
#include "game/shell/LockedTile.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/shell/NoticeText.h"

namespace game {

bool LockedTile::locked() const {
    const auto* button = gameObject().getComponent<engine::Button>();
    return !button || !button->interactable;
}

void LockedTile::showLock() {
    lockShown_ = locked();
    if (Lock) Lock->setActive(lockShown_.get());
}

void LockedTile::onEnable() {
    showLock();
}

void LockedTile::update() {
    // The level selection opens tiles by their buttons' interactable flag, whenever it likes.
    if (locked() != lockShown_.get()) showLock();
}

void LockedTile::onPointerDown(engine::PointerEvent&) {
    // An open tile, or one without a Reason, stays silent.
    if (!locked() || Reason.empty()) return;
    if (Notice)
        Notice->Say(Reason);
    else
        world().log().info("Notice: " + Reason);
}

TRACKSIDE_COMPONENT(LockedTile) {
    t.field("Lock", &LockedTile::Lock);
    t.field("Reason", &LockedTile::Reason);
    t.field("Notice", &LockedTile::Notice);
}

}  // namespace game
