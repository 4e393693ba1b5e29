#pragma once
// A level crossing in a driving level where the road goes first: the train's arrival holds its
// signals red, opens the road gates and lets the cars go; 22 s later the crossing closes again.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class city_Traffic : public engine::Component {
public:
    engine::Ref<engine::GameObject> trafficSignal;
    engine::Ref<engine::GameObject> trafficSignal_2;
    engine::Ref<engine::GameObject> CarSignal;
    std::vector<engine::Ref<engine::Animator>> StationDoor;
    std::vector<engine::Ref<engine::GameObject>> car_To_Move;
    std::vector<engine::Ref<engine::GameObject>> car_To_Stop;

    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;

    void TrafficOn();
    void traffic_off();
    void Traffic_Controll();
};

}  // namespace game
