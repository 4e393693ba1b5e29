// The notice that says progress is not being kept, in the shipped scenes: on the main menu while the
// store is a stand-in in memory, as soon as a write has failed, on the Garage's shop page with the
// purchase that was not made, and on the panels of the level that Next went on to.

#include <gtest/gtest.h>

#include <string>

#include "TappedScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/career/GameManager.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/StoredKeys.h"
#include "support/StoreFaultPlan.h"

namespace {

namespace keys = game::keys;

class UnsavedNotice : public e2e::TappedScene {
protected:
    UnsavedNotice() : TappedScene("MainMenu") {}

    // What the notice at `at` (the object holding the notice template) shows, "" when hidden.
    std::string notice(const std::string& at) const {
        const auto* bar = world.findPath(at + "/UnsavedNotice/Notice", true);
        EXPECT_NE(bar, nullptr) << at;
        if (!bar || !bar->activeSelf()) return "";
        return bar->findChild("Text")->getComponent<engine::Text>()->text;
    }
    void press(const std::string& path) {
        world.findPath(path, true)->getComponent<engine::Button>()->performAllClickActions();
    }
};

TEST_F(UnsavedNotice, IsHiddenOnTheMainMenuWhileProgressIsKept) {
    play("", 5);
    EXPECT_EQ(notice("Canvas"), "");
}

// What the runner plays on when the disk was too full to open the store: the values still readable.
TEST(UnsavedNoticeOnAStandIn, ShowsOnTheMainMenuBesideTheCoinsThatCouldBeRead) {
    engine::MemorySettings standIn("cannot open settings store: disk full", engine::StoreFailure::DiskFull,
                                   {{std::string(keys::Coins), 4321}});
    engine::World world;
    auto& scenes = testsupport::installShippedServices(world, standIn);
    ASSERT_TRUE(scenes.loadNow("MainMenu"));
    world.step(1.0f / 60);
    const auto* bar = world.findPath("Canvas/UnsavedNotice/Notice", true);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->activeInHierarchy());
    EXPECT_EQ(bar->findChild("Text")->getComponent<engine::Text>()->text,
              "Progress is not being saved: disk full");
    const auto* menu = world.findPath("MainMenuHandler")->getComponent<game::MainMenuHandler>();
    ASSERT_FALSE(menu->coins.empty());
    EXPECT_EQ(menu->coins[0]->text, "4321");
}

TEST_F(UnsavedNotice, AppearsOnTheMainMenuTheFrameAfterAWriteFails) {
    play("", 5);
    testsupport::StoreFaultPlan full(1);
    store.setFaults(&full);
    press("Canvas/ModeSelection/CAREER");  // stores "Skybox"
    store.setFaults(nullptr);
    steps(1);
    EXPECT_EQ(notice("Canvas"), "Progress is not being saved: disk full");
    EXPECT_FALSE(store.hasKey(keys::Skybox));
}

TEST_F(UnsavedNotice, APurchaseThatCannotBeStoredSaysSoOnTheShopPageAndGrantsNothing) {
    store.setInt(keys::TotalMoney, 1200);
    play(
        "@f20  tap-object \"Canvas/Front/PLAY\"\n"
        "@f90  tap-object \"Canvas/LevelSelection/Level (1)\"\n"
        "@f120 tap-object \"Canvas/TrainSelection/>\"\n",
        130, "Garage");
    testsupport::StoreFaultPlan full(3);  // the two writes go in, the commit fails
    store.setFaults(&full);
    press("Canvas/TrainSelection/BUY");
    steps(1);
    EXPECT_EQ(store.getInt(keys::TotalMoney), 1200);
    EXPECT_FALSE(store.hasKey(keys::TrainUnlocked(2)));
    const auto* notBought = world.findPath("Canvas/TrainSelection/NotBought", true);
    ASSERT_NE(notBought, nullptr);
    EXPECT_TRUE(notBought->activeInHierarchy());
    EXPECT_EQ(notBought->getComponent<engine::Text>()->text, "Not bought: disk full. Nothing was paid.");
    EXPECT_TRUE(shown("Canvas/TrainSelection/BUY")) << "still for sale";
    EXPECT_EQ(notice("Canvas"), "Progress is not being saved: disk full");

    // Browsing on clears the message; the notice stays.
    press("Canvas/TrainSelection/>");
    EXPECT_FALSE(notBought->activeInHierarchy());
    EXPECT_EQ(notice("Canvas"), "Progress is not being saved: disk full");
}

TEST_F(UnsavedNotice, ANextThatCannotBeStoredGoesOnAndTheNextLevelsPanelsSaySo) {
    for (const auto& [key, value] : {std::pair{keys::SelectedTrain, 1}, std::pair{keys::SelectedLevel, 2},
                                     std::pair{keys::LevelsUnlocked, 3}, std::pair{keys::Coins, 40}})
        store.setInt(key, value);
    play("", 5, "GamePlay");
    const game::GameManager* finished = game::GameManager::instance.get();
    testsupport::StoreFaultPlan full(2);
    store.setFaults(&full);
    press("Canvas/LevelSucces/Next");
    steps(2);
    EXPECT_EQ(scenes->activeScene(), "GamePlay");
    ASSERT_NE(game::GameManager::instance.get(), nullptr);
    EXPECT_NE(game::GameManager::instance.get(), finished) << "the level was loaded again";
    EXPECT_EQ(game::GameManager::instance->SelLevel, 2) << "the same stored level: nothing was kept";
    EXPECT_EQ(store.getInt(keys::Coins), 40);
    EXPECT_EQ(store.getInt(keys::LevelsUnlocked), 3);
    press("Canvas/Panel/Pause");
    steps(1);
    EXPECT_EQ(notice("Canvas/PausePanel"), "Progress is not being saved: disk full");
}

}  // namespace
