#include "game/rail/AITrainController.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/level/PlayedLevel.h"
#include "game/rail/TrackCart.h"

namespace game {

void AITrainController::start() {
    if (AllCarts.empty())
        for (TrackCart* cart : gameObject().getComponentsInChildren<TrackCart>()) AllCarts.push_back(cart);
    std::string names;
    for (auto& cart : AllCarts)
        names += (names.empty() ? "" : ", ") + (cart ? cart->gameObject().name : "null");
    log().info("all cars [" + names + "]");
    bool first = true;
    for (auto& cart : AllCarts) {
        if (!cart) continue;
        cart->AITrainCont = this;
        cart->isAITrain = true;
        cart->isFirstCart = first;
        first = false;
    }
}

void AITrainController::StartTrain() {
    Active = true;
    // The level says how hard its computer trains set off; without one, as junction traffic does.
    Accel = PlayedLevel::instance ? PlayedLevel::instance->computerTrainDrive() : 1.0f;
    for (auto& cart : AllCarts) {
        if (!cart || !cart->gameObject().activeInHierarchy()) continue;
        cart->Stabilize();
        cart->MoveNow();
    }
}

void AITrainController::StopTrain() {
    Active = false;
    Accel = 0;
    for (auto& cart : AllCarts)
        if (cart && cart->gameObject().activeInHierarchy()) cart->HardSTop();
}

void AITrainController::SetTrack(Track& FirstTrack) {
    for (auto& cart : AllCarts) {
        if (!cart) continue;
        cart->putOn(FirstTrack);
        cart->AITrainCont = this;
    }
}

TRACKSIDE_COMPONENT(AITrainController) {
    t.field("Active", &AITrainController::Active);
    t.field("Accel", &AITrainController::Accel);
    t.field("AllCarts", &AITrainController::AllCarts);
    t.op("StartTrain", &AITrainController::StartTrain);
    t.op("StopTrain", &AITrainController::StopTrain);
}

}  // namespace game
