#pragma once
// The car shop of the second menu layout: cars 1 to 5, bought for "TotalMoney". Car 2 is offered
// for a share instead of a price; play leaves with whichever car is on show.

#include <vector>

#include "engine/core/InstanceSlot.h"
#include "game/economy/ItemShop.h"

namespace game {

class CarSelection : public ItemShop {
public:
    static inline engine::InstanceSlot<CarSelection> instance;

    // Indexed by car number - 1.
    std::vector<int> CarPrices;

    void start() override;
    void UpdateCars();
    void BuyCar();
    void GotoLevel();
    void UnlockALLCars();

protected:
    std::string ownedKey(int n) const override;
    std::string_view selectedKey() const override;
    int itemCount() const override { return 5; }
    const std::vector<int>& prices() const override { return CarPrices; }
    void showOffer(bool isOwned) override;
};

}  // namespace game
