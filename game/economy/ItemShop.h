#pragma once
// What the two shops of the second menu layout (TrainSelection, CarSelection) share: one numbered
// item on show at a time, bought for the "TotalMoney" balance and remembered as owned by the string
// "true", and the play action that leaves for the "Loading" scene.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentDescription.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class SettingsStore;
class Text;
}  // namespace engine

namespace game {

class ItemShop : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> AllCars;
    std::vector<engine::Ref<engine::GameObject>> AllSpecs;
    engine::Ref<engine::GameObject> PricePatch;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::Text> MoneyAvail;
    engine::Ref<engine::GameObject> BuyButton;
    engine::Ref<engine::GameObject> PlayButton;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> Fshare;
    engine::Ref<engine::GameObject> RopeObj;
    // Says on the page that a purchase could not be stored, so nothing was bought.
    engine::Ref<engine::Text> NotBought;

    // Next (true) or previous (false), held to the items the shop has.
    void UpdateIndex(bool inc);
    // Sharing unlocks nothing: it hands the game's store page to the system's share request.
    void ShareToUnlock();

    int currentIndex() const { return CurIndex; }

protected:
    // Writes the shop's defaults (item 1 owned, a stored choice) and shows the stored choice.
    void openShop(void (*writeDefaults)(engine::SettingsStore&));
    // Shows the item on show with its price row and buttons.
    void refresh();
    // Buys the item on show, paying and granting in one transaction; too little money shows the
    // menu's page 3 instead, and a purchase that could not be stored shows NotBought.
    void buy();
    bool owned(int n) const;
    // Stores the choice and loads "Loading".
    void play();
    // Marks items 1 to 5 owned.
    void unlockFirstFive();

    // "TrainUnlocked" + n or "CarUnlocked" + n.
    virtual std::string ownedKey(int n) const = 0;
    virtual std::string_view selectedKey() const = 0;
    virtual int itemCount() const = 0;
    virtual const std::vector<int>& prices() const = 0;
    // The buttons for the item on show, after refresh() has shown the item and hidden the share.
    virtual void showOffer(bool isOwned) = 0;

    // The item's price on PriceText, with the buy button and the price panel.
    void offerForSale();
    int CurIndex = 1;

private:
    // Null (and logged) when the shop has no price for the item on show.
    const int* price() const;
};

// The fields both shops describe the same way; `prices` is each shop's own price list.
template <class T>
void describeItemShop(engine::TypeBuilder<T>& t) {
    t.field("AllCars", &ItemShop::AllCars);
    t.field("AllSpecs", &ItemShop::AllSpecs);
    t.field("PricePatch", &ItemShop::PricePatch);
    t.field("PriceText", &ItemShop::PriceText);
    t.field("MoneyAvail", &ItemShop::MoneyAvail);
    t.field("BuyButton", &ItemShop::BuyButton);
    t.field("PlayButton", &ItemShop::PlayButton);
    t.field("Lock", &ItemShop::Lock);
    t.field("Fshare", &ItemShop::Fshare);
    t.field("RopeObj", &ItemShop::RopeObj);
    t.field("NotBought", &ItemShop::NotBought);
    t.op("UpdateIndex", &ItemShop::UpdateIndex);
    t.op("ShareToUnlock", &ItemShop::ShareToUnlock);
    t.rule([](const ItemShop& s, engine::RuleReport& r) {
        if (!s.NotBought) r.fail("NotBought", "must name the label that says a purchase could not be stored");
    });
}

}  // namespace game
