/*
 * Puts a new sprite on the brush's renderer, doing nothing while none is linked, and registers the
 * brush's fields under their names.
 */
#include "game/puzzle/TileBrush.h"

#include "engine/core/ComponentType.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void TileBrush::UpdateBrush(const std::string& sprite) {
    if (renderer2D) renderer2D->sprite = sprite;
}

TRACKSIDE_COMPONENT(TileBrush) {
    t.field("brushSize", &TileBrush::brushSize);
    t.field("tileID", &TileBrush::tileID);
    t.field("renderer2D", &TileBrush::renderer2D);
    t.field("column", &TileBrush::column);
    t.field("row", &TileBrush::row);
}

}  // namespace game
