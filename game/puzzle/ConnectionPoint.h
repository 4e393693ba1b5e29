#pragma once
// One connection point of a tile (a small 2D trigger on the tile's edge, tagged
// "connection_point"): it remembers the tile whose point it touches and keeps its tile's
// p1Connected / p2Connected flag, by its own name, in step with the contact.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class Tile;

class ConnectionPoint : public engine::Component {
public:
    engine::Ref<engine::GameObject> connectedTile;
    engine::Ref<Tile> parentTile;

    void awake() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

private:
    void setFlag(bool touching);
};

}  // namespace game
