#pragma once
// A loading panel: activating it fills its progress bar over 6 s of game time, then loads
// `SceneName`. Activation sets the time scale to 1, so a paused level still fills the bar.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Slider;
}

namespace game {

class Loading : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    std::string SceneName;

    void onEnable() override;
    void update() override;
};

}  // namespace game
