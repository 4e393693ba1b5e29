#pragma once
// A pretend loading panel inside one scene: its bar fills over 7 s of game time, then it reveals
// another panel and closes itself, ready to run again from empty the next time it opens.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Slider;
class Animation;
class GameObject;
}  // namespace engine

namespace game {

class loadingPannels : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> PannelToActve;
    engine::Ref<engine::Animation> anim;

    void update() override;
};

}  // namespace game
