#pragma once
// A bot's one finger: taps, holds and drags on screen points, spread over frames the way a
// player's finger moves, all through Input's injection calls.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class Input;
}

namespace game {

class BotFinger {
public:
    // True while a tap or drag is under way or a hold is kept; nothing new starts then.
    bool busy() const { return phase_ != Phase::Idle; }
    bool holding() const { return phase_ == Phase::Holding; }
    const engine::Vec2& holdPoint() const { return at_; }

    void tap(const engine::Vec2& point);
    // Presses and keeps the finger down until release().
    void hold(const engine::Vec2& point);
    // Presses at `from`, slides to `to` and keeps it there for `frames` frames, then lifts.
    void drag(const engine::Vec2& from, const engine::Vec2& to, int frames);
    void release();

    // Hands Input this frame's events.
    void feed(engine::Input& input);

private:
    enum class Phase { Idle, TapDown, Holding, HoldDown, DragDown, Dragging, Lift, Rest };

    Phase phase_ = Phase::Idle;
    engine::Vec2 at_{0, 0};
    engine::Vec2 to_{0, 0};
    int frames_ = 0;
};

}  // namespace game
