/*
 * When the object with the expected name enters, the parent is asked to run its operation
 * "CloseGates", found by name, so this code does not depend on the parent's component type.
 */
#include "game/career/HornZoneEnebler.h"

#include <string>

#include "engine/core/Action.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace game {

void HornZoneEnebler::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name != engineColliderName) return;
    engine::GameObject* zone = gameObject().parent();
    // Logged as it stands only without a parent; otherwise callOperation gets the string for its
    // own reason.
    std::string why = "it has no parent";
    if (!zone || !engine::callOperation(*zone, "CloseGates", {}, &why))
        log().error(describe() + ": cannot close the horn zone's gates: " + why);
}

TRACKSIDE_COMPONENT(HornZoneEnebler) {}

}  // namespace game
