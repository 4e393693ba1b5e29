#include "game/career/LifePopUp.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/career/GameManager.h"

namespace game {

void LifePopUp::update() {
    if (ticks_.get() < frames) ++ticks_.get();
    Timer = ticks_.get() >= frames ? 1.0f : static_cast<float>(ticks_.get()) * step;
    if (FillCircle) FillCircle->setFillAmount(Timer.get());
    if (Timer.get() < 1) return;
    // Called every frame while the panel stays up; the level fails only once.
    if (GameManager::instance) GameManager::instance->LevelFail();
    world().time().setTimeScale(1);
}

TRACKSIDE_COMPONENT(LifePopUp) {
    t.field("FillCircle", &LifePopUp::FillCircle);
}

}  // namespace game
