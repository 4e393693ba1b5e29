#pragma once
// The crossing and roads of one traffic level, placed from the level's template when the level is
// set up: its entry points, the trains' paths both ways with their arrival indicators, and the
// tutorial's checkpoints and hints.
// The controller takes these in place of its own, so every level can have a layout of its own.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class WaypointPath;
}  // namespace engine

namespace game {

class SpawnManager;
class TrafficManager;

class TrafficRoad : public engine::Component {
public:
    // Entry points of the straight road, and of every road.
    engine::Ref<SpawnManager> StraightPoints;
    engine::Ref<SpawnManager> AllPoints;
    // The first and the second train's paths, each way, and the arrival indicators of each.
    engine::Ref<engine::WaypointPath> P1r, P1l, P2r, P2l;
    engine::Ref<engine::GameObject> T1_IndicatorLeft, T1_IndicatorRight, T2_IndicatorLeft, T2_IndicatorRight;
    // The tutorial: hints pointing at the right and the left barrier, and the checkpoints.
    engine::Ref<engine::GameObject> FirstIndicator, SecondIndicator;
    std::vector<engine::Ref<engine::GameObject>> TutorialCheckPoints;

    // Hands the level its road: every piece set here replaces the controller's own.
    void applyTo(TrafficManager& level) const;
};

}  // namespace game
