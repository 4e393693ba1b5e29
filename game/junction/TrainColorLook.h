#pragma once
// How a colour train shows its colour to every player: the blue trains carry a round badge and the
// red ones a square one (matching the signs of the colour exits), besides their colour, so the
// colour is told by shape too. Shown when the spawner colours the train.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class TrainMatchColor;

class TrainColorLook : public engine::Component {
public:
    engine::Ref<TrainMatchColor> Color;
    // The badges of each colour, one on every cart.
    std::vector<engine::Ref<engine::GameObject>> BlueLook, RedLook;

    // Shows the look of the colour the train now has.
    void Show();
};

}  // namespace game
