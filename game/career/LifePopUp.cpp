#include "game/career/LifePopUp.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/career/GameManager.h"

namespace game {

namespace {
// Frame times summed may fall a hair short of the exact figure; far less than a frame.
constexpr double slack = 1e-4;
}  // namespace

void LifePopUp::update() {
    if (shown_.get() < seconds) shown_ = shown_.get() + time().deltaTime;
    const bool full = shown_.get() >= seconds - slack;
    Timer = full ? 1.0f : static_cast<float>(shown_.get() / seconds);
    if (FillCircle) FillCircle->setFillAmount(Timer.get());
    if (!full) return;
    // Called every frame while the panel stays up; the level fails only once.
    if (GameManager::instance) GameManager::instance->LevelFail();
    world().time().setTimeScale(1);
}

TRACKSIDE_COMPONENT(LifePopUp) {
    t.field("FillCircle", &LifePopUp::FillCircle);
}

}  // namespace game
