#pragma once
// On the root of every level template: the level's passenger kind, scenery and options, handed
// to the driving level controller as soon as the level is created.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/career/EnvironmentType.h"
#include "game/career/PassengerType.h"

namespace engine {
class GameObject;
}

namespace game {

class TrackManager;

class LevelController : public engine::Component {
public:
    PassengerType CurrentPassenger = PassengerType::None;
    EnvironmentType Env = EnvironmentType::City;
    engine::Ref<engine::GameObject> PassengersOnStation;
    bool HeliFollow = false;
    bool PoliceHeli = false;
    bool LuggageTrain = false;
    bool OilTrain = false;
    bool ShowFullControls = false;
    engine::Ref<TrackManager> Tracks;

    void onEnable() override;
};

}  // namespace game
