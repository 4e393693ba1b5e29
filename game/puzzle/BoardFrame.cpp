/*
 * Registers the two margins and reports negative ones, so that they can only narrow the band
 * AdjustBoardSize gives the board.
 */
#include "game/puzzle/BoardFrame.h"

#include "engine/core/ComponentType.h"

namespace game {

TRACKSIDE_COMPONENT(BoardFrame) {
    t.field("top", &BoardFrame::top);
    t.field("bottom", &BoardFrame::bottom);
    t.rule([](const BoardFrame& f, engine::RuleReport& r) {
        if (f.top < 0) r.fail("top", "must not be negative");
        if (f.bottom < 0) r.fail("bottom", "must not be negative");
    });
}

}  // namespace game
