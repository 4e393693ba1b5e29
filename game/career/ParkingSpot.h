#pragma once
// The marked bay at a platform: of the shapes under ShapesParent (one per train number, in train
// order) only the selected train's is shown.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class ParkingSpot : public engine::Component {
public:
    engine::Ref<engine::GameObject> ShapesParent;

    void start() override;
};

}  // namespace game
