/*
 * Splits a barrier into an instant state change and a gradual swing. Tap flips isMouseUp, the
 * lights, the tutorial hints and the time scale at once; update then turns the object toward the
 * matching target frame by frame. Pointer presses, start and the scene's "Tap" operation all go
 * through Tap.
 */
#include "game/traffic/Movement.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/traffic/TrafficManager.h"

namespace game {

namespace {
constexpr float swingRate = 1.5f;
constexpr float slowTime = 0.001f;

void show(engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

// A tap answers the traffic level's tutorial hint, whichever barrier it points at.
void hideHints() {
    TrafficManager* level = TrafficManager::Instance;
    if (!level) return;
    show(level->FirstIndicator, false);
    show(level->SecondIndicator, false);
}
}  // namespace

Movement::~Movement() {
    // A barrier started later may hold inst by now, and that pointer must survive this one's
    // destruction.
    if (inst == this) inst = nullptr;
}

void Movement::start() {
    inst = this;
    anim_ = gameObject().getComponent<engine::Animator>();
    // Barriers start lowered in the scene data; this first tap raises them for the opening traffic.
    Tap();
    count = 0;
}

void Movement::onPointerDown(engine::PointerEvent&) {
    Tap();
}

void Movement::Tap() {
    if (isMouseUp) {
        isMouseUp = false;
        isDown = true;
        show(GreenLight, false);
        show(RedLight, true);
    } else {
        isUp = true;
        isMouseUp = true;
        show(GreenLight, true);
        show(RedLight, false);
    }
    hideHints();
    // A tap also ends a hint's near standstill.
    world().time().setTimeScale(1);
    if (sound) sound->play();
}

void Movement::update() {
    // Tap sets isUp and isDown and never clears them, so they only hold the barrier at its scene
    // pose until the first tap in that direction; afterwards isMouseUp alone picks the target.
    const engine::GameObject* pose =
        isMouseUp ? (isUp ? targtUp.get() : nullptr) : (isDown ? targtDown.get() : nullptr);
    if (!pose) return;
    // A share of the remaining turn, not a fixed step: a frame of 0.02 s covers 0.03 of what is
    // left, so the swing slows as it nears the pose. The clamp keeps a frame longer than 2/3 s
    // from overshooting.
    const float t = engine::clamp01(world().time().deltaTime * swingRate);
    transform().setRotation(glm::slerp(transform().rotation(), pose->transform.rotation(), t));
}

void Movement::TimeSlow() {
    world().time().setTimeScale(slowTime);
}

TRACKSIDE_COMPONENT(Movement) {
    t.field("isUp", &Movement::isUp);
    t.field("isMouseUp", &Movement::isMouseUp);
    t.field("isDown", &Movement::isDown);
    t.field("targtUp", &Movement::targtUp);
    t.field("targtDown", &Movement::targtDown);
    t.field("sound", &Movement::sound);
    t.field("RedLight", &Movement::RedLight);
    t.field("GreenLight", &Movement::GreenLight);
    t.field("once", &Movement::once);
    t.op("Tap", &Movement::Tap);
    t.op("TimeSlow", &Movement::TimeSlow);
}

}  // namespace game
