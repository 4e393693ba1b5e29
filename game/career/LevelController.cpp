/*
 * Copies a level's settings into the GameManager singleton whenever the component is enabled, and
 * registers the fields that hold them. PassengersOnStation and Tracks are registered too, but
 * onEnable does not pass them on.
 */
#include "game/career/LevelController.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/career/GameManager.h"
#include "game/rail/TrackManager.h"

namespace game {

void LevelController::onEnable() {
    GameManager* level = GameManager::instance;
    // Without a GameManager instance at this moment nothing is copied, and only another enable
    // tries again.
    if (!level) return;
    level->SetP_Type(CurrentPassenger, Env);
    level->FollowHeli = HeliFollow;
    level->PoliceHeli = PoliceHeli;
    level->LuggageTrainChk = LuggageTrain;
    level->OilTrainChk = OilTrain;
    level->Show_FullControls = ShowFullControls;
}

TRACKSIDE_COMPONENT(LevelController) {
    t.field("CurrentPassenger", &LevelController::CurrentPassenger);
    t.field("Env", &LevelController::Env);
    t.field("PassengersOnStation", &LevelController::PassengersOnStation);
    t.field("HeliFollow", &LevelController::HeliFollow);
    t.field("PoliceHeli", &LevelController::PoliceHeli);
    t.field("LuggageTrain", &LevelController::LuggageTrain);
    t.field("OilTrain", &LevelController::OilTrain);
    t.field("ShowFullControls", &LevelController::ShowFullControls);
    t.field("Tracks", &LevelController::Tracks);
}

}  // namespace game
