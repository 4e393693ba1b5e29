/*
 * Supplies the car side of ItemShop: storage keys, price list and buttons. start() hands the
 * defaults to openShop(), which restores the stored choice and calls refresh(); that in turn calls
 * back showOffer() here.
 */
#include "game/economy/CarSelection.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/shell/ShowOnly.h"
#include "game/shell/StoredKeys.h"

namespace game {

namespace {
// The car offered for a share instead of a price.
constexpr int SharedCar = 2;
}  // namespace

void CarSelection::start() {
    instance = this;
    openShop(writeCarSelectionDefaults);
}

std::string CarSelection::ownedKey(int n) const {
    return keys::CarUnlocked(n);
}

std::string_view CarSelection::selectedKey() const {
    return keys::SelectedCar;
}

// Each branch sets the lock, buy, price and play objects, since they keep their state from the car
// shown before. Fshare is only switched on here because refresh() has already hidden it.
void CarSelection::showOffer(bool isOwned) {
    if (isOwned) {
        setActive(Lock, false);
        setActive(BuyButton, false);
        setActive(PricePatch, false);
        setActive(PlayButton, true);
    } else if (CurIndex == SharedCar) {
        setActive(Lock, true);
        setActive(BuyButton, false);
        setActive(PlayButton, false);
        setActive(PricePatch, false);
        setActive(Fshare, true);
    } else {
        offerForSale();
        setActive(PlayButton, false);
    }
}

void CarSelection::UpdateCars() {
    refresh();
}

void CarSelection::BuyCar() {
    buy();
}

// Leaves with the car on show, owned or not: the chosen car is read by this shop alone.
void CarSelection::GotoLevel() {
    play();
}

void CarSelection::UnlockALLCars() {
    unlockFirstFive();
}

TRACKSIDE_COMPONENT(CarSelection) {
    describeItemShop(t);
    t.field("CarPrices", &CarSelection::CarPrices);
    t.op("UpdateCars", &CarSelection::UpdateCars);
    t.op("BuyCar", &CarSelection::BuyCar);
    t.op("GotoLevel", &CarSelection::GotoLevel);
    t.op("UnlockALLCars", &CarSelection::UnlockALLCars);
    t.rule([](const CarSelection& s, engine::RuleReport& r) {
        // Prices are read at car number - 1, so car 5 needs CarPrices[4]. Car 2 needs an entry
        // too, to keep the later ones in place.
        if (s.CarPrices.size() != 5) r.fail("CarPrices", "must hold one price per car (5)");
        if (s.AllCars.size() != 5) r.fail("AllCars", "must hold the 5 cars");
        if (s.AllSpecs.size() != 5) r.fail("AllSpecs", "must hold one information panel per car (5)");
    });
}

}  // namespace game
