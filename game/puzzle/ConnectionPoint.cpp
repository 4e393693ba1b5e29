/*
 * Reacts to connection points touching or parting: the trigger callback records the other point's
 * tile, which the controller's track walk follows, and sets the matching flag on the point's own
 * tile.
 */
#include "game/puzzle/ConnectionPoint.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzle/Tile.h"

namespace game {

namespace {

constexpr const char* pointTag = "connection_point";

}  // namespace

void ConnectionPoint::awake() {
    if (engine::GameObject* parent = gameObject().parent()) parentTile = parent->getComponent<Tile>();
}

void ConnectionPoint::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != pointTag) return;
    connectedTile = other.gameObject().parent();
    setFlag(true);
}

void ConnectionPoint::onTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().tag != pointTag) return;
    connectedTile = nullptr;
    setFlag(false);
}

void ConnectionPoint::setFlag(bool touching) {
    // A point with no Tile on its parent still records contacts, but has no flag to set.
    if (!parentTile) return;
    if (gameObject().name == "connection_point_1") parentTile->p1Connected = touching;
    if (gameObject().name == "connection_point_2") parentTile->p2Connected = touching;
}

TRACKSIDE_COMPONENT(ConnectionPoint) {}

}  // namespace game
