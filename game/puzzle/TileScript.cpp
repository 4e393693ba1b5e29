/*
 * Eases an object toward a target that awake sets to its own position, so it rests until the
 * target changes.
 */
#include "game/puzzle/TileScript.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

void TileScript::awake() {
    targetPosition = transform().position();
}

void TileScript::update() {
    const engine::Vec3 at = transform().position();
    // From 0 toward 8 the frames land on 4, 6, 7.
    transform().setPosition(at + (targetPosition - at) * 0.5f);
}

TRACKSIDE_COMPONENT(TileScript) {
    t.field("targetPosition", &TileScript::targetPosition);
    t.field("number", &TileScript::number);
}

}  // namespace game
