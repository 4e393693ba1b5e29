#pragma once
// On a level's end panel: the XP the level earned, as it stands when the panel opens.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class ShowLevelXP : public engine::Component {
public:
    engine::Ref<engine::Text> xpText;

    void onEnable() override;
};

}  // namespace game
