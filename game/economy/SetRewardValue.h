#pragma once
// On the reward panel's needle and its video button: the needle's animation reports each
// multiplier it passes, and a 7 s countdown presses the video button by itself unless the player
// answers first.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class cashMAnager;

class SetRewardValue : public engine::Component {
public:
    static constexpr float countdown = 7;

    engine::Ref<cashMAnager> cashM;
    engine::Ref<engine::Button> AdBtn;
    engine::Ref<engine::Text> TimeText;
    engine::Ref<engine::Image> FillerImage;

    float TimeToClick = countdown;
    float MaxTime = countdown;

    void onEnable() override;
    void update() override;

    // From the needle's animation.
    void SetValue(int val);
    // The player answered: the countdown stops.
    void AdClick();

    bool clicked() const { return Click.get(); }

private:
    void hideTime();

    engine::Transient<bool> Click;
};

}  // namespace game
