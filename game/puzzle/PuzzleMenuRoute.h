#pragma once
// The way a new player takes through the puzzle's menus to a board, for the puzzle's bot: the level
// grid entered straight from the main menu (no pack chosen yet) goes back to the pack grid
// ("Canvas/Back"); the pack grid opens the furthest pack that is open, and the level grid of a
// chosen pack the furthest level that is open.

#include <string_view>

namespace engine {
class Button;
class World;
}  // namespace engine

namespace game {

// The button to tap next in the running scene, or null when it is none of the puzzle's menus or
// shows nothing to tap yet.
engine::Button* nextMenuButton(const engine::World& world, std::string_view scene);

}  // namespace game
