/*
 * Gathers the train's carts and passes orders on to them. awake fills AllCarts from the child
 * objects, and each later order walks that list, skipping empty references. Brake(true) only
 * raises a flag; update then does the slowing by lowering Accel, which drive() reports, and
 * braking the carts. Brake(false) clears the flag and sets the carts moving again. On a level with
 * FollowHeli, enabling the train also sends out one of the two helicopter groups.
 */
#include "game/career/TrainController.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/career/GameManager.h"
#include "game/career/HeliChasingControl.h"
#include "game/rail/TrackCart.h"

namespace game {

void TrainController::awake() {
    // Emptied first, so the list holds just the carts found now and none is entered twice.
    AllCarts.clear();
    for (TrackCart* cart : gameObject().getComponentsInChildren<TrackCart>(true)) {
        cart->TrainCont = this;
        // Read before the push, so the flag is true for the cart found first and false for the
        // rest.
        cart->isFirstCart = AllCarts.empty();
        AllCarts.push_back(cart);
    }
    FirstCart = AllCarts.empty() ? nullptr : AllCarts.front();
}

void TrainController::onEnable() {
    const GameManager* level = GameManager::instance;
    if (!level || !level->FollowHeli) return;
    const auto& helis = level->PoliceHeli ? PoliceHeli : ArmyHeli;
    for (std::size_t i = 0; i < helis.size(); ++i) {
        if (!helis[i]) continue;
        // Set before the helicopter is switched on, so the target is already in place at that
        // moment. A helicopter past the end of FollowTargets gets an empty target.
        helis[i]->TargetObj = i < FollowTargets.size() ? FollowTargets[i] : engine::Ref<engine::GameObject>();
        helis[i]->gameObject().setActive(true);
    }
}

void TrainController::update() {
    if (!Braking) return;
    // Keeps 95% of Accel per update: 1 becomes 0.95, then 0.9025. Brake(false) stops this decay
    // but does not restore the value.
    Accel = engine::lerp(Accel, 0.0f, 0.05f);
    for (auto& cart : AllCarts)
        if (cart) cart->ApplyBrakes(2);
}

void TrainController::Brake(bool down) {
    Braking = down;
    if (down) return;
    for (auto& cart : AllCarts)
        if (cart) cart->MoveNow();
}

void TrainController::StopTrain() {
    for (auto& cart : AllCarts)
        if (cart) cart->HardSTop();
}

void TrainController::ResetTrain() {
    for (auto& cart : AllCarts)
        if (cart) cart->ResetCart();
}

void TrainController::StabilizeTrain() {
    for (auto& cart : AllCarts)
        if (cart) cart->Stabilize();
}

TRACKSIDE_COMPONENT(TrainController) {
    t.field("Accel", &TrainController::Accel);
    t.field("AllCarts", &TrainController::AllCarts);
    t.field("FirstCart", &TrainController::FirstCart);
    t.field("Braking", &TrainController::Braking);
    t.field("PoliceHeli", &TrainController::PoliceHeli);
    t.field("ArmyHeli", &TrainController::ArmyHeli);
    t.field("FollowTargets", &TrainController::FollowTargets);
    t.op("Brake", &TrainController::Brake);
    t.op("StopTrain", &TrainController::StopTrain);
    t.op("ResetTrain", &TrainController::ResetTrain);
    t.op("StabilizeTrain", &TrainController::StabilizeTrain);
    t.rule([](const TrainController& c, engine::RuleReport& r) {
        // onEnable uses one group or the other, so the larger one sets the need: 2 police and 3
        // army helicopters call for 3 targets, not 5.
        const std::size_t helis = std::max(c.PoliceHeli.size(), c.ArmyHeli.size());
        if (c.FollowTargets.size() < helis)
            r.fail("FollowTargets", "must hold a target for each helicopter (" + std::to_string(helis) +
                                        " helicopters, " + std::to_string(c.FollowTargets.size()) +
                                        " targets)");
    });
}

}  // namespace game
