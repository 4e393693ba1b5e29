#pragma once
// The life panel's countdown after a crash: it fills a circle in game time and fails the level
// when full. It is never reset, so the crashes of one level share one countdown.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class Image;
}

namespace game {

class LifePopUp : public engine::Component {
public:
    // The whole countdown: 0.008 of the circle each sixtieth of a second, 125 of them, so a crash
    // leaves the same time to respawn at any frame rate. It stands still while the game is paused.
    static constexpr float step = 0.008f;
    static constexpr double seconds = 125 / 60.0;

    engine::Ref<engine::Image> FillCircle;

    void update() override;

    float timer() const { return Timer.get(); }

private:
    engine::Transient<float> Timer;
    // Game time the panel has been up, over all crashes of the level.
    engine::Transient<double> shown_;
};

}  // namespace game
