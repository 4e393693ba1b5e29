/*
 * Fails the level when an object tagged as a computer train, and not one of this train's own
 * parts, enters the trigger. The first such contact spawns the blast, tells the level manager and
 * stops this train; later ones are ignored.
 */
#include "game/junction/LevelFailTrain.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/junction/TrainMainManager.h"
#include "game/rail/AIEngine.h"
#include "game/rail/AITrainController.h"

namespace game {

void LevelFailTrain::onEnable() {
    // An assigned Controller is kept; otherwise only the first part is searched, so the order of
    // OwnParts matters.
    if (!Controller && !OwnParts.empty() && OwnParts[0]) Controller = OwnParts[0]->getComponent<AIEngine>();
}

void LevelFailTrain::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& hit = other.gameObject();
    if (hit.tag != computerTrainTag || Once) return;
    // Counts the parts that are not the touched object: of four parts, touching one's own gives 3
    // and is ignored, while a foreign train gives 4.
    const auto count =
        std::count_if(OwnParts.begin(), OwnParts.end(), [&](const auto& part) { return part.get() != &hit; });
    log().info("count deetecct " + std::to_string(count) + " parts length " +
               std::to_string(OwnParts.size()));
    if (std::size_t(count) != OwnParts.size()) return;
    log().info("Level fail on Touch " + hit.name);
    Once = true;
    if (Explosion) {
        if (engine::GameObject* blast = world().instantiate(Explosion)) {
            blast->transform.setPosition(transform().position() + engine::Vec3(0, 0, explosionOffset));
            blast->transform.setRotation(engine::Quat(1, 0, 0, 0));
        }
    }
    if (TrainMainManager::instance) TrainMainManager::instance->LevelFailedFun();
    if (Controller && Controller->aiTraincontroller) Controller->aiTraincontroller->StopTrain();
}

TRACKSIDE_COMPONENT(LevelFailTrain) {
    t.field("OwnParts", &LevelFailTrain::OwnParts);
    t.field("Explosion", &LevelFailTrain::Explosion);
    t.field("Controller", &LevelFailTrain::Controller);
    // With an empty list the touch test compares 0 with 0, so the train's own carts would pass as
    // foreign.
    t.rule([](const LevelFailTrain& s, engine::RuleReport& r) {
        if (s.OwnParts.empty()) r.fail("OwnParts", "must list every object of the train");
        for (std::size_t i = 0; i < s.OwnParts.size(); ++i)
            if (!s.OwnParts[i]) r.fail("OwnParts", "entry " + std::to_string(i) + " names no object");
    });
}

}  // namespace game
