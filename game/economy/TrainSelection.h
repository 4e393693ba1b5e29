#pragma once
// The train shop of the second menu layout: trains 1 to 20, bought for "TotalMoney"; only an
// owned train can be played.

#include <vector>

#include "engine/core/InstanceSlot.h"
#include "game/economy/ItemShop.h"

namespace game {

class TrainSelection : public ItemShop {
public:
    static inline engine::InstanceSlot<TrainSelection> instance;

    // Indexed by train number - 1.
    std::vector<int> TrainPrices;

    void start() override;
    void UpdateTrains();
    void BuyTrain();
    void GotoLevel();
    void UnlockAllTrains();

protected:
    std::string ownedKey(int n) const override;
    std::string_view selectedKey() const override;
    int itemCount() const override { return 20; }
    const std::vector<int>& prices() const override { return TrainPrices; }
    void showOffer(bool isOwned) override;
};

}  // namespace game
