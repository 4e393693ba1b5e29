#pragma once
// How the puzzle's UI pictures show: the drawing path paints an image in its colour, so a sprite
// name that tells a state (an earned star, sound on) also sets the colour that shows it.

#include <string_view>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

// Sets the image's sprite and, for the names below, its colour.
void showSprite(engine::Image& image, std::string_view sprite);
// Stretches a dialog's rect over its parent's (both offsets zero).
void stretchOverParent(engine::GameObject& dialog);

}  // namespace game
