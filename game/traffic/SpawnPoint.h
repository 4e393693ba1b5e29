#pragma once
// Where a road vehicle enters a traffic level: the path it drives and the waypoint it starts on.
// Its trigger volume tells whether something stands on it, so a vehicle is never placed on another.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class WaypointPath;
}

namespace game {

class SpawnPoint : public engine::Component {
public:
    // Set while a collider enters or stays in the volume; a collider leaving clears it.
    bool isOccupied = false;
    engine::Ref<engine::WaypointPath> path;
    int PathPoint = 0;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace game
