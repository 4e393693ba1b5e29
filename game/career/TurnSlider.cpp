/*
 * Turns a drag or a held key into a choice of branch. start records the handle's rest position and
 * the slider's screen rectangle, on which all later movement depends. Each update then does one of
 * three things, in this order of priority: follow the touches of a drag, hold the handle at one
 * end, or ease it back to rest. Only follow reports a turn to the level, so letting go moves the
 * handle back without withdrawing the choice.
 */
#include "game/career/TurnSlider.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/career/GameManager.h"
#include "game/career/TrainController.h"

namespace game {

void TurnSlider::start() {
    if (Thumb) {
        // The layout may not have placed the handle yet this frame.
        if (auto* handle = Thumb->getComponent<engine::RectTransform>()) handle->sync();
        // Both the turn direction and the spring back are measured from this point.
        initPos = Thumb->transform.position();
    }
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    engine::Canvas* shownBy = canvas ? canvas.get() : (rect ? rect->canvas() : nullptr);
    if (!rect || !shownBy) return;
    const auto corners = rect->getWorldCorners();
    const engine::Vec2 topLeft = shownBy->worldToScreen(corners[1]);
    const engine::Vec2 bottomRight = shownBy->worldToScreen(corners[3]);
    const float height = shownBy->screenSize().y;
    // The canvas counts y upwards and MyRect downwards, hence the flip: on a screen 1080 high, a
    // top edge at 900 becomes 180.
    MyRect->min = {topLeft.x, height - topLeft.y};
    MyRect->max = {bottomRight.x, height - bottomRight.y};
}

void TurnSlider::onPointerDown(engine::PointerEvent&) {
    log().info("Down");
    Dragging = true;
    TrainController::mouseOverUI = true;
}

void TurnSlider::onPointerUp(engine::PointerEvent&) {
    log().info("Up");
    Dragging = false;
}

void TurnSlider::update() {
    if (!Thumb) return;
    if (Dragging) {
        const auto& input = require<engine::Input>();
        // Only the left half of the screen steers: the right half holds the other controls.
        const int half = static_cast<int>(engine::Camera::screenSize(&world()).x) / 2;
        // With several fingers on the left half, the one with the highest index has the last word
        // on the handle's place.
        for (int i = 0; i < input.touchCount(); ++i) {
            const float x = input.touch(i).position.x;
            if (x < half) follow(x);
        }
    } else if (heldSide_.get() != 0) {
        follow(heldSide_.get() < 0 ? std::min(MyRect->min.x, MyRect->max.x)
                                   : std::max(MyRect->min.x, MyRect->max.x));
    } else {
        springBack();
    }
}

void TurnSlider::follow(float touchX) {
    engine::Vec3 at = Thumb->transform.position();
    // The ends are sorted first because std::clamp requires its lower bound not to exceed the
    // upper one.
    at.x = std::clamp(touchX, std::min(MyRect->min.x, MyRect->max.x), std::max(MyRect->min.x, MyRect->max.x));
    at.z = 0;
    Thumb->transform.setPosition(at);
    // With rest at 200, a handle at 206 gives 6 and turns right, 194 gives -6 and turns left, and
    // 196 gives -4, inside the dead zone, so the earlier choice stands.
    const float dx = at.x - initPos->x;
    if (!GameManager::instance) return;
    if (dx > deadZone)
        GameManager::instance->TakeTurn(false);
    else if (dx < -deadZone)
        GameManager::instance->TakeTurn(true);
}

void TurnSlider::springBack() {
    const engine::Vec3 at = Thumb->transform.position();
    if (at == initPos.get()) return;
    // Covers a share of the remaining way: 0.02 s moves the handle by a fifth of it. The clamp
    // makes a frame of 0.1 s or more land exactly at rest instead of overshooting.
    const float share = engine::clamp01(time().deltaTime * 10);
    Thumb->transform.setPosition(at + (initPos.get() - at) * share);
}

TRACKSIDE_COMPONENT(TurnSlider) {
    t.field("Thumb", &TurnSlider::Thumb);
    t.field("canvas", &TurnSlider::canvas);
}

}  // namespace game
