/*
 * Turns a key's press into one call on the live puzzle controller, which itself decides whether
 * the board can take it; without a controller the press does nothing.
 */
#include "game/puzzle/BoardKey.h"

#include "engine/core/ComponentType.h"
#include "game/puzzle/GameManager_RollBall.h"

namespace game {

void BoardKey::onPointerDown(engine::PointerEvent&) {
    GameManager_RollBall* game = GameManager_RollBall::instance;
    if (!game) return;
    switch (move) {
        case BoardMove::NextTile:
            return game->SelectNextTile();
        case BoardMove::Left:
            return game->SlideSelected(-1, 0);
        case BoardMove::Right:
            return game->SlideSelected(1, 0);
        case BoardMove::Up:
            // World y grows upwards, so up is +1 although makeCells lays its rows downwards.
            return game->SlideSelected(0, 1);
        case BoardMove::Down:
            return game->SlideSelected(0, -1);
        case BoardMove::Turn:
            return game->TurnSelected();
    }
}

TRACKSIDE_COMPONENT(BoardKey) {
    t.field("move", &BoardKey::move);
}

}  // namespace game
