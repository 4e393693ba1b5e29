/*
 * Plays a timed crossing sequence when the player's train enters the trigger. The entry switches
 * the signals, opens the gates and books two delayed calls: TrafficOn() starts the cars, and
 * Traffic_Controll() later closes the gates and reverses the signals. Empty references in the gate
 * and car lists are skipped.
 */
#include "game/traffic/city_Traffic.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/path/PathFollower.h"
#include "engine/physics/Collider.h"
#include "game/level/DrivingLevel.h"
#include "game/traffic/SignalSwitch.h"

namespace game {

namespace {
constexpr float trafficStart = 1;
constexpr float crossingOpen = 22;

void doors(std::vector<engine::Ref<engine::Animator>>& gates, const char* trigger) {
    for (auto& gate : gates)
        if (gate) gate->setTrigger(trigger);
}

// Gives null both for an empty reference and for a car without a follower, so the loops below need
// only one test.
engine::PathFollower* followerOf(const engine::Ref<engine::GameObject>& car) {
    return car ? car->getComponent<engine::PathFollower>() : nullptr;
}
}  // namespace

void city_Traffic::awake() {
    log().info("start");
}

void city_Traffic::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != "Player") return;
    // The crossing runs once per level.
    if (auto* volume = gameObject().getComponent<engine::Collider>()) world().destroy(*volume);
    switchSignal(trafficSignal, true);
    switchSignal(trafficSignal_2, true);
    switchSignal(CarSignal, false);
    // Brake help is shown only to a train still under power; one already coasting or braking gets
    // none.
    if (DrivingLevel* level = DrivingLevel::instance; level && level->underPower()) level->showBrakeHelp();
    doors(StationDoor, "Open");
    invoke(trafficStart, [this] { TrafficOn(); });
    // Both delays count from the train's arrival, so the gates close 21 s after the cars start,
    // not 22.
    invoke(crossingOpen, [this] { Traffic_Controll(); });
}

void city_Traffic::TrafficOn() {
    for (auto& car : car_To_Move)
        if (auto* path = followerOf(car)) path->startFollowing();
}

// The timed sequence does not call this, so closing the crossing pauses no car by itself. It acts
// on car_To_Stop, a separate list from the cars that TrafficOn() starts.
void city_Traffic::traffic_off() {
    for (auto& car : car_To_Stop)
        if (auto* path = followerOf(car)) path->pause();
}

void city_Traffic::Traffic_Controll() {
    doors(StationDoor, "Close");
    switchSignal(trafficSignal, false);
    switchSignal(trafficSignal_2, false);
    switchSignal(CarSignal, true);
    // The reverse of the arrival check: a train already under power needs no prompt to accelerate.
    if (DrivingLevel* level = DrivingLevel::instance; level && !level->underPower()) level->showAccelHelp();
}

TRACKSIDE_COMPONENT(city_Traffic) {
    t.field("trafficSignal", &city_Traffic::trafficSignal);
    t.field("trafficSignal_2", &city_Traffic::trafficSignal_2);
    t.field("CarSignal", &city_Traffic::CarSignal);
    t.field("StationDoor", &city_Traffic::StationDoor);
    t.field("car_To_Move", &city_Traffic::car_To_Move);
    t.field("car_To_Stop", &city_Traffic::car_To_Stop);
    t.op("TrafficOn", &city_Traffic::TrafficOn);
    t.op("traffic_off", &city_Traffic::traffic_off);
    t.op("Traffic_Controll", &city_Traffic::Traffic_Controll);
}

}  // namespace game
