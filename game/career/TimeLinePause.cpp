/*
 * When its object is enabled, it lets the timeline play for 0.2 seconds, holds it for 1.7, resumes
 * it and switches the object off; without a line only the waits and the switch-off remain.
 */
#include "game/career/TimeLinePause.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {
constexpr double pauseAfter = 0.2;
constexpr double holdFor = 1.7;
}  // namespace

void TimeLinePause::onEnable() {
    startCoroutine(hold());
}

engine::Coroutine TimeLinePause::hold() {
    co_await engine::seconds(pauseAfter);
    if (line) line->pause();
    co_await engine::seconds(holdFor);
    // Resumed first: deactivating this object ends the sequence.
    if (line) line->resume();
    gameObject().setActive(false);
}

TRACKSIDE_COMPONENT(TimeLinePause) {
    t.field("line", &TimeLinePause::line);
}

}  // namespace game
