#pragma once
// Shows the player's stored name and the avatar picked this run.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class playerInfo : public engine::Component {
public:
    engine::Ref<engine::Text> playerName;
    // In the same order as the profile screen's avatars.
    std::vector<engine::Ref<engine::GameObject>> playerImages;

    void start() override;
};

}  // namespace game
