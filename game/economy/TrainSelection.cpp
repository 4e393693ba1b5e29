/*
 * Fits the shared ItemShop to the 20 trains: the overrides supply the keys, prices and count, and
 * the public methods pass button presses to the base class. start() publishes the instance before
 * it opens the shop with this layout's own defaults. An owned train shows no lock, buy button or
 * price, and only an owned one goes on to play().
 */
#include "game/economy/TrainSelection.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/shell/ShowOnly.h"
#include "game/shell/StoredKeys.h"

namespace game {

void TrainSelection::start() {
    instance = this;
    openShop(writeTrainSelectionDefaults);
}

std::string TrainSelection::ownedKey(int n) const {
    return keys::TrainUnlocked(n);
}

std::string_view TrainSelection::selectedKey() const {
    return keys::SelectedTrain;
}

void TrainSelection::showOffer(bool isOwned) {
    if (!isOwned) {
        offerForSale();
        return;
    }
    setActive(Lock, false);
    setActive(BuyButton, false);
    setActive(PricePatch, false);
}

void TrainSelection::UpdateTrains() {
    refresh();
}

void TrainSelection::BuyTrain() {
    buy();
}

void TrainSelection::GotoLevel() {
    // Tested at the press, since browsing can leave an unowned train on show.
    if (!owned(CurIndex)) {
        log().info("Locked");
        return;
    }
    play();
}

void TrainSelection::UnlockAllTrains() {
    unlockFirstFive();
}

TRACKSIDE_COMPONENT(TrainSelection) {
    describeItemShop(t);
    t.field("TrainPrices", &TrainSelection::TrainPrices);
    t.op("UpdateTrains", &TrainSelection::UpdateTrains);
    t.op("BuyTrain", &TrainSelection::BuyTrain);
    t.op("GotoLevel", &TrainSelection::GotoLevel);
    t.op("UnlockAllTrains", &TrainSelection::UnlockAllTrains);
    t.rule([](const TrainSelection& s, engine::RuleReport& r) {
        // The literal 20 in these checks has to change together with itemCount() in the header.
        if (s.TrainPrices.size() != 20) r.fail("TrainPrices", "must hold one price per train (20)");
        if (s.AllCars.size() != 20) r.fail("AllCars", "must hold the 20 trains");
        if (s.AllSpecs.size() != 20) r.fail("AllSpecs", "must hold one information panel per train (20)");
    });
}

}  // namespace game
