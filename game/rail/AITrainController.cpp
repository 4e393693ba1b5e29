#include "game/rail/AITrainController.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/level/PlayedLevel.h"
#include "game/rail/TrackCart.h"
#include "game/rail/TrainMatchColor.h"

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

namespace {

bool solid(const engine::GameObject& o) {
    for (const engine::Collider* c : o.getComponents<engine::Collider>())
        if (!c->isTrigger) return true;
    return false;
}

// What a crash needs of the train's cars: the player's train crashes on touching an object tagged
// "AITrain", and takes the touched object's parent, the train, off the line at the respawn. A car
// without that tag stops the player's train dead with no crash, a soft lock.
void checkCars(const engine::GameObject& train, const engine::GameObject& o, engine::RuleReport& r) {
    for (const auto& child : o.children()) {
        const engine::GameObject& part = *child;
        const bool car = part.getComponent<TrackCart>() != nullptr;
        const std::string named = "\"" + part.name + "\"";
        if ((car || solid(part)) && &o != &train)
            r.fail("AllCarts", named +
                                   " must sit directly under the train: a car, or anything the player's "
                                   "train can touch, is a child of the train");
        else if (car && !solid(part))
            r.fail("AllCarts", "car " + named +
                                   " needs a collider that is not a trigger: the player's train "
                                   "must be able to touch it");
        else if ((car || solid(part)) && part.tag != computerTrainTag)
            r.fail("AllCarts", named + " must be tagged \"AITrain\": touching it crashes the player's train");
        checkCars(train, part, r);
    }
}

}  // namespace

TRACKSIDE_COMPONENT(AITrainController) {
    t.field("Active", &AITrainController::Active);
    t.field("Accel", &AITrainController::Accel);
    t.field("AllCarts", &AITrainController::AllCarts);
    t.field("TColor", &AITrainController::TColor);
    t.op("StartTrain", &AITrainController::StartTrain);
    t.op("StopTrain", &AITrainController::StopTrain);
    t.rule([](const AITrainController& c, engine::RuleReport& r) {
        checkCars(c.gameObject(), c.gameObject(), r);
    });
}

}  // namespace game
