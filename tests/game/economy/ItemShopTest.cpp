// The two shops of the second menu layout, TrainSelection and CarSelection.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/settings/MemorySettings.h"
#include "engine/ui/Text.h"
#include "game/economy/CarSelection.h"
#include "game/economy/TrainSelection.h"
#include "game/shell/MenuManager.h"
#include "game/shell/StoredKeys.h"
#include "support/StepFrames.h"
#include "support/StoreFaultPlan.h"

#include "../shell/EmptyScenes.h"

namespace {

using testsupport::stepFrames;
namespace keys = game::keys;

// Builds the scene both shops share. The shop's root stays inactive until open(), so a test can
// fill the store and adjust the shop before it first reads them.
template <class Shop>
struct ShopScene {
    // Declared before the scenes so that it is destroyed after them, because their world holds a
    // pointer to it.
    engine::MemorySettings store;
    testsupport::EmptyScenes scenes{{"Menu", "Loading"}};
    engine::World& world = scenes.world;
    game::MenuManager* menu = nullptr;
    Shop* shop = nullptr;

    explicit ShopScene(int items) {
        world.setService<engine::SettingsStore>(&store);
        engine::Audio::install(world, engine::AudioBackend::Silent);
        auto& menus = world.create("Menus");
        menu = &menus.addComponent<game::MenuManager>();
        // Five pages, because the shop opens the one at index 3 when the money is short.
        for (int i = 0; i < 5; ++i) menu->AllMenus.emplace_back(&menus.addChild("Page" + std::to_string(i)));
        auto& root = world.create("Shop");
        root.setActive(false);
        shop = &root.addComponent<Shop>();
        for (int i = 0; i < items; ++i) {
            // Object names count from 1, as the shops number their items, while the lists count
            // from 0.
            shop->AllCars.emplace_back(&root.addChild("Item" + std::to_string(i + 1)));
            shop->AllSpecs.emplace_back(&root.addChild("Stats" + std::to_string(i + 1)));
        }
        for (auto* slot : {&shop->PricePatch, &shop->BuyButton, &shop->PlayButton, &shop->Lock, &shop->Fshare,
                           &shop->RopeObj})
            *slot = &root.addChild("Part");
        shop->PriceText = &root.addChild("Price").addComponent<engine::Text>();
        shop->MoneyAvail = &root.addChild("Money").addComponent<engine::Text>();
    }
    // Activates the shop and runs one frame before anything is checked.
    void open() {
        shop->gameObject().setActive(true);
        stepFrames(world, 1);
    }
    // Gives the number, from 1, of the single visible item, 0 if none is visible, or -1 if several
    // are. It also checks that the visible item's stats are showing.
    int shownItem() const {
        int shown = 0;
        for (std::size_t i = 0; i < shop->AllCars.size(); ++i)
            if (shop->AllCars[i]->activeSelf()) {
                EXPECT_TRUE(shop->AllSpecs[i]->activeSelf());
                shown = shown == 0 ? int(i) + 1 : -1;
            }
        return shown;
    }
};

struct Trains : ShopScene<game::TrainSelection> {
    Trains() : ShopScene(20) {
        // Train n costs 100 times n, so a price can be told from its number: train 3 costs 300.
        for (int n = 1; n <= 20; ++n) shop->TrainPrices.push_back(100 * n);
    }
};

// Apart from the money the store is empty, so opening the shop itself has to record train 1 as
// selected and unlocked.
TEST(TrainSelection, AFreshInstallOwnsTrainOneAndShowsIt) {
    Trains t;
    t.store.setInt(keys::TotalMoney, 250);
    t.open();
    EXPECT_EQ(game::TrainSelection::instance, t.shop);
    EXPECT_EQ(t.store.getInt(keys::SelectedTrain), 1);
    EXPECT_EQ(t.store.getString(keys::TrainUnlocked(1)), "true");
    EXPECT_EQ(t.shownItem(), 1);
    EXPECT_EQ(t.shop->MoneyAvail->text, "250");
    EXPECT_FALSE(t.shop->Lock->activeSelf());
    EXPECT_FALSE(t.shop->BuyButton->activeSelf());
    EXPECT_FALSE(t.shop->Fshare->activeSelf());
    EXPECT_TRUE(t.shop->RopeObj->activeSelf());
}

// One step back from the first train stays at 1, and 25 steps forward stop at 20 instead of
// wrapping round.
TEST(TrainSelection, UpdateIndexStaysWithinTheTwentyTrains) {
    Trains t;
    t.open();
    t.shop->UpdateIndex(false);
    EXPECT_EQ(t.shop->currentIndex(), 1);
    for (int i = 0; i < 25; ++i) t.shop->UpdateIndex(true);
    EXPECT_EQ(t.shop->currentIndex(), 20);
    EXPECT_EQ(t.shownItem(), 20);
}

TEST(TrainSelection, AStoredChoiceOutOfRangeOpensOnTheNearestTrain) {
    // Values below the range open train 1 and values above it open train 20. Each case needs a new
    // scene because the choice is read when the shop opens.
    for (const auto& [stored, shown] : {std::pair{-3, 1}, std::pair{0, 1}, std::pair{99, 20}}) {
        Trains t;
        t.store.setInt(keys::SelectedTrain, stored);
        t.open();
        EXPECT_EQ(t.shownItem(), shown) << stored;
    }
}

TEST(TrainSelection, ALockedTrainShowsItsPriceAndLockAndCannotBePlayed) {
    Trains t;
    t.store.setString(keys::TrainUnlocked(2), "TRUE");  // only exactly "true" owns
    t.open();
    t.shop->UpdateIndex(true);
    EXPECT_EQ(t.shop->PriceText->text, "200");
    EXPECT_TRUE(t.shop->BuyButton->activeSelf());
    EXPECT_TRUE(t.shop->PricePatch->activeSelf());
    EXPECT_TRUE(t.shop->Lock->activeSelf());
    // Trying to leave with a locked train keeps the menu scene and the stored selection of train
    // 1.
    t.shop->GotoLevel();
    stepFrames(t.world, 1);
    EXPECT_EQ(t.scenes.active(), "Menu");
    EXPECT_TRUE(t.world.log().contains("Locked"));
    EXPECT_EQ(t.store.getInt(keys::SelectedTrain), 1);
}

// With 250, train 3 at 300 is refused and page 3 appears with nothing paid. Train 2 at 200 is then
// bought, leaving 50.
TEST(TrainSelection, BuyingPaysFromTotalMoneyOnceOrShowsThePoorPage) {
    Trains t;
    t.store.setInt(keys::TotalMoney, 250);
    t.store.setInt(keys::Coins, 5000);
    t.open();
    t.shop->UpdateIndex(true);
    t.shop->UpdateIndex(true);  // train 3: 300
    t.shop->BuyTrain();
    EXPECT_TRUE(t.menu->AllMenus[3]->activeSelf());
    EXPECT_EQ(t.store.getInt(keys::TotalMoney), 250);
    EXPECT_FALSE(t.store.hasKey(keys::TrainUnlocked(3)));

    t.shop->UpdateIndex(false);  // train 2: 200
    t.shop->BuyTrain();
    EXPECT_EQ(t.store.getInt(keys::TotalMoney), 50);
    EXPECT_EQ(t.store.getInt(keys::Coins), 5000) << "the coins are a different wallet";
    EXPECT_EQ(t.store.getString(keys::TrainUnlocked(2)), "true");
    EXPECT_FALSE(t.shop->BuyButton->activeSelf());
    EXPECT_EQ(t.shop->MoneyAvail->text, "50");
    // The wallet is refilled so that a second purchase would be affordable. An unchanged 1000
    // therefore shows that ownership stopped the sale, not a lack of money.
    t.store.setInt(keys::TotalMoney, 1000);
    t.shop->BuyTrain();
    EXPECT_EQ(t.store.getInt(keys::TotalMoney), 1000) << "an owned train is not sold again";

    t.shop->GotoLevel();
    stepFrames(t.world, 1);
    EXPECT_EQ(t.store.getInt(keys::SelectedTrain), 2);
    EXPECT_EQ(t.scenes.active(), "Loading");
}

// Each store step fails from the first on, so the unlock of train 1 cannot be written. The shop
// must treat that train as owned without relying on the stored key.
TEST(TrainSelection, TrainOneIsOwnedAndPlayableWhenTheStoreCouldNotKeepThat) {
    Trains t;
    testsupport::StoreFaultPlan full(1, testsupport::StoreFaultPlan::Action::FailOnward);
    t.store.setFaults(&full);
    t.open();
    t.store.setFaults(nullptr);
    EXPECT_FALSE(t.store.hasKey(keys::TrainUnlocked(1)));
    EXPECT_FALSE(t.shop->Lock->activeSelf());
    EXPECT_FALSE(t.shop->BuyButton->activeSelf());
    t.shop->GotoLevel();
    stepFrames(t.world, 1);
    EXPECT_EQ(t.scenes.active(), "Loading");
}

// A purchase takes the money and records the unlock, and both must hold or neither. After the
// failure the full 250, the missing key and the visible buy button show that nothing was half
// done.
TEST(TrainSelection, APurchaseThatCannotBeStoredGrantsNothingAndSaysSo) {
    Trains t;
    t.shop->NotBought = &t.shop->gameObject().addChild("NotBought").addComponent<engine::Text>();
    t.store.setInt(keys::TotalMoney, 250);
    t.open();
    t.shop->UpdateIndex(true);  // train 2: 200
    // Only the third store step fails, and its Busy reason decides the wording of the message
    // checked below.
    testsupport::StoreFaultPlan busy(3, testsupport::StoreFaultPlan::Action::Fail,
                                     engine::StoreFailure::Busy);
    t.store.setFaults(&busy);
    t.shop->BuyTrain();
    t.store.setFaults(nullptr);
    EXPECT_EQ(t.store.getInt(keys::TotalMoney), 250);
    EXPECT_FALSE(t.store.hasKey(keys::TrainUnlocked(2)));
    EXPECT_TRUE(t.shop->BuyButton->activeSelf());
    EXPECT_EQ(t.shop->MoneyAvail->text, "250");
    EXPECT_TRUE(t.shop->NotBought->gameObject().activeSelf());
    EXPECT_EQ(t.shop->NotBought->text,
              "Not bought: another copy of the game is using the save. Nothing was paid.");

    // With the fault lifted, the same press succeeds, pays 200 and hides the earlier message.
    t.shop->BuyTrain();
    EXPECT_EQ(t.store.getInt(keys::TotalMoney), 50) << "the next press buys it";
    EXPECT_FALSE(t.shop->NotBought->gameObject().activeSelf());
}

// Despite its name, UnlockAllTrains covers trains 1 to 5 of the twenty; train 6 stays without a
// key.
TEST(TrainSelection, UnlockAllOwnsTheFirstFiveTrains) {
    Trains t;
    t.open();
    t.shop->UnlockAllTrains();
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(t.store.getString(keys::TrainUnlocked(n)), "true");
    EXPECT_FALSE(t.store.hasKey(keys::TrainUnlocked(6)));
}

struct Cars : ShopScene<game::CarSelection> {
    // Cars 1 and 2 have no price: the first is owned from the start and the second is offered for
    // a share.
    Cars() : ShopScene(5) { shop->CarPrices = {0, 0, 300, 400, 500}; }
};

TEST(CarSelection, OwnedCarsPlayLockedOnesSellAndCarTwoAsksForAShare) {
    Cars c;
    c.open();
    EXPECT_EQ(c.store.getInt(keys::SelectedCar), 1);
    EXPECT_EQ(c.store.getString(keys::CarUnlocked(1)), "true");
    EXPECT_TRUE(c.shop->PlayButton->activeSelf());
    EXPECT_FALSE(c.shop->BuyButton->activeSelf());

    // On car 2 the share button takes the place of buying, playing and the price. Car 3 brings
    // back the buy button with its price of 300.
    c.shop->UpdateIndex(true);
    EXPECT_TRUE(c.shop->Fshare->activeSelf());
    EXPECT_FALSE(c.shop->BuyButton->activeSelf());
    EXPECT_FALSE(c.shop->PlayButton->activeSelf());
    EXPECT_FALSE(c.shop->PricePatch->activeSelf());

    c.shop->UpdateIndex(true);
    EXPECT_FALSE(c.shop->Fshare->activeSelf());
    EXPECT_TRUE(c.shop->BuyButton->activeSelf());
    EXPECT_FALSE(c.shop->PlayButton->activeSelf());
    EXPECT_EQ(c.shop->PriceText->text, "300");

    // Nine more steps from car 3 stop at car 5, the last one. It was never bought, yet GotoLevel
    // stores it and leaves, where the train shop would refuse.
    for (int i = 0; i < 9; ++i) c.shop->UpdateIndex(true);
    EXPECT_EQ(c.shop->currentIndex(), 5);
    c.shop->GotoLevel();
    stepFrames(c.world, 1);
    EXPECT_EQ(c.store.getInt(keys::SelectedCar), 5) << "the car shop leaves with any car";
    EXPECT_EQ(c.scenes.active(), "Loading");
}

TEST(CarSelection, UnlockAllOwnsEveryCar) {
    Cars c;
    c.open();
    c.shop->UnlockALLCars();
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(c.store.getString(keys::CarUnlocked(n)), "true");
    // Car 2 is the telling one: once it is owned, its share button gives way to the play button.
    c.shop->UpdateIndex(true);
    EXPECT_FALSE(c.shop->Fshare->activeSelf());
    EXPECT_TRUE(c.shop->PlayButton->activeSelf());
}

}  // namespace
