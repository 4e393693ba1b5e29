/*
 * Looks up the live puzzle controller at each call and runs the named operation on it without
 * arguments, logging a missing controller and a failed call alike.
 */
#include "game/puzzle/ControllerLink.h"

#include "engine/core/Action.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "game/puzzle/GameManager_RollBall.h"

namespace game {

void ControllerLink::Call(std::string operation) {
    GameManager_RollBall* game = GameManager_RollBall::instance;
    std::string why;
    if (!game) {
        log().error(describe() + ": no puzzle controller for \"" + operation + "\"");
    } else if (!engine::callOperation(*game, operation, {}, &why)) {
        log().error(describe() + ": " + why);
    }
}

TRACKSIDE_COMPONENT(ControllerLink) {
    t.op("Call", &ControllerLink::Call);
}

}  // namespace game
