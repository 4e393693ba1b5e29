#pragma once
// The driving HUD's warning while the train is at or over the speed limit in force, where an XP
// volume costs XP: the speed labels turn the warning colour and the limit board flashes. Below the
// limit both show their own colours again.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class SpeedWarning : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> SpeedLabels;
    engine::Ref<engine::Image> LimitBoard;
    engine::Color WarningColor{1, 0.25f, 0.2f, 1};
    // Each half of a flash of the limit board, in game time: it stands still while paused.
    float FlashSeconds = 0.25f;

    void start() override;
    void update() override;

    bool warning() const { return warning_.get(); }

private:
    void show(bool warn);

    engine::Transient<bool> warning_;
    engine::Transient<float> flashTime_;
    engine::Transient<std::vector<engine::Color>> labelColors_;
    engine::Transient<engine::Color> boardColor_;
};

}  // namespace game
