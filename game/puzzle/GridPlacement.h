#pragma once
// Where the n-th button of a grid goes: rows of `columns` buttons, centred across, top row first.

#include "engine/core/Math.h"

namespace game {

engine::Vec2 gridPlace(int index, int columns, const engine::Vec2& spacing, float top);

}  // namespace game
