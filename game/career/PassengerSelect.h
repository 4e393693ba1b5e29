#pragma once
// Shows the group of figures that rides in this level, by the level's passenger kind.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class PassengerSelect : public engine::Component {
public:
    engine::Ref<engine::GameObject> Passanger, Students, ArmyOfficer, PoliceOfficer, Childs, Prisoners,
        Doctors, OfficePassengers;

    void start() override;
};

}  // namespace game
