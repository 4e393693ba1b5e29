#pragma once
// The life panel's countdown after a crash: it fills a circle frame by frame and fails the level
// when full. It is never reset, so the crashes of one level share one countdown.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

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

    float timer() const { return Timer; }

private:
    float Timer = 0;
    // Frames counted, so the countdown ends after exactly `frames` frames (a float sum of 0.008s
    // drifts and would end a frame late).
    int ticks_ = 0;
};

}  // namespace game
