#pragma once
// A key of the board, for a player without a mouse: an object with a KeyShortcut and a BoardKey,
// whose press (the key going down) picks the next tile that can move, slides the picked tile one
// cell or turns it. Being shortcuts, the board's keys work only while no dialog holds the input,
// show on the window's list of keys, and are left alone by the menus' keyboard focus.

#include "engine/core/Component.h"
#include "engine/core/FieldType.h"

namespace engine {
struct PointerEvent;
}

namespace game {

enum class BoardMove { NextTile, Left, Right, Up, Down, Turn };

inline engine::EnumTable enumTable(BoardMove) {
    static const engine::EnumEntry table[] = {{"NextTile", BoardMove::NextTile}, {"Left", BoardMove::Left},
                                              {"Right", BoardMove::Right},       {"Up", BoardMove::Up},
                                              {"Down", BoardMove::Down},         {"Turn", BoardMove::Turn}};
    return table;
}

class BoardKey : public engine::Component {
public:
    BoardMove move = BoardMove::NextTile;

    void onPointerDown(engine::PointerEvent& event) override;
};

}  // namespace game
