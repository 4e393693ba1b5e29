#pragma once
// One traffic level of the level table: how many vehicles must get across, its trains, whether
// vehicles enter only from the straight road, and the road it is played on; and the kinds of
// vehicle the levels pool.

#include <string>

#include "engine/core/FieldType.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {

// A kind of road vehicle the level pools: its original, kept put away in the scene, and how many
// copies of it drive.
struct TrafficVehicle {
    engine::Ref<engine::GameObject> Vehicle;
    int Count = 1;

    static void describe(engine::Fields<TrafficVehicle>& f) {
        f.field("Vehicle", &TrafficVehicle::Vehicle);
        f.field("Count", &TrafficVehicle::Count);
    }
};

struct TrafficLevels {
    // The level's name in the table; nothing reads it.
    std::string Level;
    int TotalCarsToCross = 1;
    bool TwoTrains = false;
    // The level's first train, an index of TrafficManager::AllTrains.
    int TrainNum = 0;
    bool SimpleTraffic = false;
    // The crossing and the roads of this level (a template whose root holds a TrafficRoad);
    // without one the level plays on the controller's own entry points and paths.
    engine::Prefab Road;

    static void describe(engine::Fields<TrafficLevels>& f) {
        f.field("Level", &TrafficLevels::Level);
        f.field("TotalCarsToCross", &TrafficLevels::TotalCarsToCross);
        f.field("TwoTrains", &TrafficLevels::TwoTrains);
        f.field("TrainNum", &TrafficLevels::TrainNum);
        f.field("SimpleTraffic", &TrafficLevels::SimpleTraffic);
        f.field("Road", &TrafficLevels::Road);
    }
};

}  // namespace game
