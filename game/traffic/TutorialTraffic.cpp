/*
 * Compares one barrier with the state the tutorial wants when a collider enters, and calls the
 * controller's right or left side handler if they differ. The entrant is not examined, so whatever
 * comes first uses the checkpoint up.
 */
#include "game/traffic/TutorialTraffic.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/traffic/Movement.h"
#include "game/traffic/TrafficManager.h"

namespace game {

void TutorialTraffic::onTriggerEnter(engine::Collider&) {
    const Movement* barrier = (RightDirection ? RightDoor : LeftDoor).get();
    // A mismatch triggers the hint: with Up false (lowered wanted) and isMouseUp true, the two
    // differ and the level is told.
    if (barrier && Up != barrier->isMouseUp) {
        if (TrafficManager* level = TrafficManager::Instance) {
            if (RightDirection)
                level->OnRightSide();
            else
                level->OnLeftSide();
        }
        Up = !Up;
    }
    // Turned off whatever the check found, so a barrier in the right state also spends the
    // checkpoint.
    if (auto* volume = gameObject().getComponent<engine::Collider>()) volume->setEnabled(false);
}

TRACKSIDE_COMPONENT(TutorialTraffic) {
    t.field("RightDirection", &TutorialTraffic::RightDirection);
    t.field("RightDoor", &TutorialTraffic::RightDoor);
    t.field("LeftDoor", &TutorialTraffic::LeftDoor);
    t.field("Up", &TutorialTraffic::Up);
    t.rule([](const TutorialTraffic& c, engine::RuleReport& r) {
        if (c.RightDirection && !c.RightDoor)
            r.fail("RightDoor", "must name the barrier the checkpoint checks");
        if (!c.RightDirection && !c.LeftDoor)
            r.fail("LeftDoor", "must name the barrier the checkpoint checks");
    });
}

}  // namespace game
