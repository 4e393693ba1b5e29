#include "game/economy/ItemShop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/shell/MenuManager.h"
#include "game/shell/SceneNames.h"
#include "game/shell/ShowOnly.h"
#include "game/shell/StoredKeys.h"

namespace game {

namespace {
// The menu page that says the balance is too low.
constexpr Menu NotEnoughMoney = Menu(3);
}  // namespace

void ItemShop::openShop(void (*writeDefaults)(engine::SettingsStore&)) {
    engine::SettingsStore& store = storeOf(*this);
    writeDefaults(store);
    // A stored choice outside the shop's items shows the nearest one.
    CurIndex = std::clamp(store.getInt(selectedKey()), 1, itemCount());
    refresh();
}

void ItemShop::refresh() {
    if (NotBought) NotBought->gameObject().setActive(false);
    setActive(RopeObj, true);
    if (MoneyAvail) MoneyAvail->text = std::to_string(storeOf(*this).getInt(keys::TotalMoney));
    showOnly(AllCars, CurIndex - 1);
    setActive(Fshare, false);
    showOffer(owned(CurIndex));
    showOnly(AllSpecs, CurIndex - 1);
}

void ItemShop::offerForSale() {
    if (PriceText) {
        const int* cost = price();
        PriceText->text = cost ? std::to_string(*cost) : std::string();
    }
    setActive(BuyButton, true);
    setActive(PricePatch, true);
    // Shown again here: the lock hidden by an owned item must not stay hidden on a locked one.
    setActive(Lock, true);
}

void ItemShop::UpdateIndex(bool inc) {
    CurIndex = std::clamp(CurIndex + (inc ? 1 : -1), 1, itemCount());
    refresh();
}

const int* ItemShop::price() const {
    const auto at = std::size_t(CurIndex - 1);
    if (at < prices().size()) return &prices()[at];
    log().error(describe() + ": no price for item " + std::to_string(CurIndex));
    return nullptr;
}

bool ItemShop::owned(int n) const {
    // Item 1 is owned from the first opening on, also when the store could not keep that.
    return n == 1 || isOwned(storeOf(*this), ownedKey(n));
}

void ItemShop::buy() {
    const int* cost = price();
    if (!cost) return;
    engine::SettingsStore& store = storeOf(*this);
    enum class Sale { Sold, AlreadyOwned, TooPoor } sale = Sale::Sold;
    // Read and paid in one transaction: another copy of the game on the same save may have spent
    // the balance or bought the item since the page showed them.
    const engine::StoreWrite paid = store.transaction([&] {
        // Hidden for an owned item anyway; a stray press must not charge twice.
        if (owned(CurIndex)) {
            sale = Sale::AlreadyOwned;
        } else if (store.getInt(keys::TotalMoney) < *cost) {
            sale = Sale::TooPoor;
        } else {
            addInt(store, keys::TotalMoney, -*cost);
            store.setString(ownedKey(CurIndex), "true");
        }
    });
    if (sale == Sale::TooPoor) {
        if (MenuManager::instance) MenuManager::instance->ShowMenu(NotEnoughMoney);
        return;
    }
    refresh();
    // Nothing was paid and nothing granted; the page says so beside the item.
    if (!paid.ok() && NotBought) {
        NotBought->text =
            "Not bought: " + std::string(engine::playerWords(paid.cause)) + ". Nothing was paid.";
        NotBought->gameObject().setActive(true);
    }
}

void ItemShop::play() {
    storeOf(*this).setInt(selectedKey(), CurIndex);
    require<engine::SceneManager>().loadScene(scenes::Loading);
}

void ItemShop::unlockFirstFive() {
    engine::SettingsStore& store = storeOf(*this);
    store.transaction([&] {
        for (int n = 1; n <= 5; ++n) store.setString(ownedKey(n), "true");
    });
    refresh();
}

void ItemShop::ShareToUnlock() {
    auto& platform = require<engine::Platform>();
    if (!platform.storePageAddress().empty()) platform.share("Trackside", platform.storePageAddress());
}

}  // namespace game
