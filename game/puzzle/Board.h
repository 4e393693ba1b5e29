#pragma once
// The level's board as authored: on the object "Tiles", the parent of every tile. Play reads only
// mapSize, tileSize and pixelsToUnits; the rest is what the level was painted with.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class Board : public engine::Component {
public:
    engine::Vec2 mapSize{4, 4};  // columns, rows
    std::string texture2D;
    engine::Vec2 tileSize{100, 100};  // pixels
    engine::Vec2 tilePadding{0, 0};
    engine::Vec2 gridSize{0, 0};
    std::vector<std::string> spriteReferences;
    int pixelsToUnits = 100;
    int tileID = 0;
    engine::Vec3 screenBounds{0, 0, 0};
    engine::Ref<engine::GameObject> tiles;
    std::string boardSprite;

    // The sprite the brush paints: spriteReferences[tileID], or empty when there is none.
    std::string currentTileBrush() const;
    // One cell in world units.
    engine::Vec2 cellSize() const;
};

}  // namespace game
