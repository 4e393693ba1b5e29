#include "game/career/BodyCollisions.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/career/GameManager.h"
#include "game/rail/AITrainController.h"

namespace game {

void BodyCollisions::onCollisionEnter(engine::Collision& collision) {
    if (!collision.gameObject) return;
    engine::GameObject& other = *collision.gameObject;
    log().info("Coll" + other.name);
    GameManager* level = GameManager::instance;
    if (!level) return;
    if (other.tag == "AITrain") {
        level->TrainCrash();
        if (!onceCall) {
            if (level->AccidentSound) level->AccidentSound->play();
            onceCall = true;
        }
        // Only a train with its own controller is taken off the line at the respawn; a lone
        // collider would leave nothing sensible to switch off.
        engine::GameObject* train = other.parent();
        if (train && train->getComponent<AITrainController>()) level->AITrainCollided = train;
    } else if (other.tag == "Failed") {
        if (level->levelFailed) level->levelFailed->setActive(true);
    }
}

TRACKSIDE_COMPONENT(BodyCollisions) {}

}  // namespace game
