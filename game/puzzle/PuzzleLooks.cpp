/*
 * Sets how the puzzle's UI images and dialogs look, from a fixed table that pairs sprite names
 * with colours. A name outside the table still sets the sprite but leaves the image's colour as it
 * was.
 */
#include "game/puzzle/PuzzleLooks.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

struct Look {
    std::string_view sprite;
    engine::Color color;
};

constexpr Look looks[] = {
    {"star", {1.0f, 0.82f, 0.1f, 1}},
    {"star-empty", {0.35f, 0.35f, 0.4f, 1}},
    {"sound-on", {0.2f, 0.7f, 0.3f, 1}},
    {"sound-off", {0.45f, 0.45f, 0.45f, 1}},
    {"level-unlocked", {0.95f, 0.6f, 0.15f, 1}},
    {"level-locked", {0.4f, 0.4f, 0.45f, 1}},
};

}  // namespace

void showSprite(engine::Image& image, std::string_view sprite) {
    image.sprite = std::string(sprite);
    for (const Look& look : looks)
        if (look.sprite == sprite) image.color = look.color;
}

// Anchors at (0,0) and (1,1) tie the corners to the parent's, so zero offsets make both rects
// equal; an object without a RectTransform is left alone.
void stretchOverParent(engine::GameObject& dialog) {
    if (auto* rect = dialog.getComponent<engine::RectTransform>()) {
        rect->anchorMin = engine::Vec2(0, 0);
        rect->anchorMax = engine::Vec2(1, 1);
        rect->anchoredPosition = engine::Vec2(0, 0);
        rect->sizeDelta = engine::Vec2(0, 0);
    }
}

}  // namespace game
