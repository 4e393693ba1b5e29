#pragma once
// The life panel's countdown after a crash: it fills a circle frame by frame and fails the level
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
    // Countdown share per frame: 125 frames in all.
    static constexpr float step = 0.008f;
    static constexpr int frames = 125;

    engine::Ref<engine::Image> FillCircle;

    void update() override;

    float timer() const { return Timer.get(); }

private:
    engine::Transient<float> Timer;
    // Frames counted, and the fill worked out from them: the count says plainly how far the shared
    // countdown has run and stops at `frames`, where Timer rests at exactly 1. (Summing 0.008 would
    // end on the same frame: the float sum first reaches 1 at the 125th step.)
    engine::Transient<int> ticks_;
};

}  // namespace game
