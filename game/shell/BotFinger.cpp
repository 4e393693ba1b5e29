/*
 * Turns a requested gesture into pointer events spread over successive feed calls. tap, hold and
 * drag just record points and set a starting phase; feed then advances that phase one step per
 * call. Gestures end through Lift and Rest before Idle accepts another.
 */
#include "game/shell/BotFinger.h"

#include "engine/input/Input.h"

namespace game {

namespace {
// Frames the finger rests after lifting, so the game sees what the touch did before the next one.
constexpr int restFrames = 3;
}  // namespace

void BotFinger::tap(const engine::Vec2& point) {
    if (busy()) return;
    at_ = point;
    phase_ = Phase::TapDown;
}

void BotFinger::hold(const engine::Vec2& point) {
    if (busy()) return;
    at_ = point;
    phase_ = Phase::HoldDown;
}

void BotFinger::drag(const engine::Vec2& from, const engine::Vec2& to, int frames) {
    if (busy()) return;
    at_ = from;
    to_ = to;
    frames_ = frames;
    phase_ = Phase::DragDown;
}

void BotFinger::release() {
    // Has no effect in HoldDown, because feed has not pressed the pointer yet.
    if (phase_ == Phase::Holding) phase_ = Phase::Lift;
}

void BotFinger::feed(engine::Input& input) {
    switch (phase_) {
        case Phase::Idle:
        case Phase::Holding:
            return;
        case Phase::TapDown:
            input.pressPointer(at_);
            phase_ = Phase::Lift;
            return;
        case Phase::HoldDown:
            input.pressPointer(at_);
            phase_ = Phase::Holding;
            return;
        case Phase::DragDown:
            input.pressPointer(at_);
            phase_ = Phase::Dragging;
            return;
        case Phase::Dragging:
            input.movePointer(to_);
            // With frames_ at 3, three feeds send the move and the next one lifts. A count of 0 or
            // less still moves once.
            if (--frames_ <= 0) phase_ = Phase::Lift;
            return;
        case Phase::Lift:
            input.releasePointer();
            // The drag counter is reused for the rest, which is possible because the drag has
            // ended.
            frames_ = restFrames;
            phase_ = Phase::Rest;
            return;
        case Phase::Rest:
            if (--frames_ <= 0) phase_ = Phase::Idle;
            return;
    }
}

}  // namespace game
