/*
 * Keeps an occupancy flag from trigger events, and checks that the starting waypoint exists on its
 * path.
 */
#include "game/traffic/SpawnPoint.h"

#include "engine/core/ComponentType.h"
#include "engine/path/WaypointPath.h"

namespace game {

void SpawnPoint::onTriggerEnter(engine::Collider&) {
    isOccupied = true;
}

void SpawnPoint::onTriggerStay(engine::Collider&) {
    // Restores the flag when one collider leaves while another still stands in the volume.
    isOccupied = true;
}

void SpawnPoint::onTriggerExit(engine::Collider&) {
    isOccupied = false;
}

TRACKSIDE_COMPONENT(SpawnPoint) {
    t.field("isOccupied", &SpawnPoint::isOccupied);
    t.field("path", &SpawnPoint::path);
    t.field("PathPoint", &SpawnPoint::PathPoint);
    t.rule([](const SpawnPoint& s, engine::RuleReport& r) {
        // Returns at once because the range check below reads the path.
        if (!s.path) return r.fail("path", "must name the waypoint path a vehicle entering here drives");
        const int count = int(s.path->points().size());
        if (s.PathPoint < 0 || s.PathPoint >= count)
            r.fail("PathPoint", "must be a waypoint of the path (0.." + std::to_string(count - 1) + ")");
    });
}

}  // namespace game
