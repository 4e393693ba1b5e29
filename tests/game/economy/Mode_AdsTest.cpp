/*
 * Exercises the lock cover of a game mode, which hides itself once the stored mode value is no
 * longer 0. The first two tests set that value directly and open the cover or its panel, because
 * the check runs on being shown. The others go through a real video placement: pressing the cover
 * plays a video, a finished video raises the stored count, and reaching the required number opens
 * the mode. Label and filler follow the same stored count.
 */
#include "game/economy/Mode_Ads.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/settings/MemorySettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/new_AD_Call.h"
#include "game/shell/StoredKeys.h"
#include "support/AdService.h"

namespace {

namespace keys = game::keys;

TEST(Mode_Ads, TheCoverStaysWhileTheModeIsClosedAndGoesOnceItIsOpen) {
    // The -2 row shows that the cover does not wait for exactly 1: a nonzero value uncovers the
    // mode.
    const std::pair<int, bool> cases[] = {{0, true}, {1, false}, {-2, false}};
    for (const auto& [stored, covered] : cases) {
        engine::MemorySettings store;
        engine::World world;
        world.setService<engine::SettingsStore>(&store);
        store.setInt(keys::Mode(game::modes::Junction), stored);
        // The other mode gets the opposite value, 1 for 0 and 0 for 1, so a cover reading the
        // wrong key would fail those two rows.
        store.setInt(keys::Mode(game::modes::Traffic), 1 - stored);
        auto& cover = world.create("JunctionLock");
        // Inactive while the component is added, so that ModeName is set before the activation
        // that reads the store.
        cover.setActive(false);
        cover.addComponent<game::Mode_Ads>().ModeName = "Junction";
        cover.setActive(true);
        EXPECT_EQ(cover.activeSelf(), covered) << stored;
    }
}

TEST(Mode_Ads, TheCoverIsAskedAgainEachTimeThePanelOpens) {
    engine::MemorySettings store;
    engine::World world;
    world.setService<engine::SettingsStore>(&store);
    auto& panel = world.create("ModeSelection");
    auto& cover = panel.addChild("TrafficLock");
    cover.addComponent<game::Mode_Ads>().ModeName = "Traffic";
    EXPECT_TRUE(cover.activeSelf());
    panel.setActive(false);
    store.setInt(keys::Mode(game::modes::Traffic), 1);
    // The test toggles the panel, not the cover, so a false activeSelf below can come only from
    // the cover's own check on reopening.
    panel.setActive(true);
    EXPECT_FALSE(cover.activeSelf());
}

// The traffic lock cover of the mode selection panel with its video placement; the service is up.
struct LockCover {
    explicit LockCover(testsupport::AdService& service, int videoCount) {
        service.start();
        service.runUntilInitialised();
        engine::GameObject& panel = service.world.create("ModeSelection");
        // The panel stays inactive until every reference is wired, since showing it already fills
        // the counter and the filler.
        panel.setActive(false);
        engine::GameObject& placement = panel.addChild("VideoPlacement");
        ad = &placement.addComponent<game::new_AD_Call>();
        ad->Reward = &placement.addChild("Waiting");
        ad->Reward->setActive(false);
        cover = &panel.addChild("TrafficLock");
        congrats = &panel.addChild("Congrats");
        congrats->setActive(false);
        lock = &cover->addComponent<game::Mode_Ads>();
        lock->ModeName = "Traffic";
        lock->VideoCount = videoCount;
        lock->Ad = ad;
        lock->CongratPanel = congrats;
        lock->CounterTxt = &cover->addChild("Counter").addComponent<engine::Text>();
        lock->Filler = &cover->addChild("Filler").addComponent<engine::Image>();
        panel.setActive(true);
    }
    // Presses the cover and waits for the video, its congratulation and the count.
    void watchOne(testsupport::AdService& service) {
        lock->OnClick();
        // The waits follow the stages in order: 6.1 seconds until the video is on, 5 more until
        // its reward, then 2.1 for the delayed count. Shortening one would read the label too
        // early.
        service.run(6.1);
        service.run(5);
        service.run(2.1);
    }
    game::new_AD_Call* ad;
    game::Mode_Ads* lock;
    engine::GameObject *cover, *congrats;
};

TEST(Mode_Ads, ThreeWatchedVideosOpenTheModeCountingEachOnTheCover) {
    testsupport::AdService service;
    LockCover lock(service, 3);
    EXPECT_EQ(lock.lock->CounterTxt->text, "0 / 3");
    lock.watchOne(service);
    EXPECT_TRUE(lock.congrats->activeSelf());
    EXPECT_EQ(lock.lock->CounterTxt->text, "1 / 3");
    EXPECT_NEAR(lock.lock->Filler->fillAmount(), 1.0f / 3, 1e-6f);
    lock.watchOne(service);
    EXPECT_EQ(lock.lock->CounterTxt->text, "2 / 3");
    // Two of three videos raise the count but leave the mode value at 0; it becomes 1 together
    // with the third.
    EXPECT_EQ(service.store.getInt(keys::Mode(game::modes::Traffic)), 0);
    EXPECT_TRUE(lock.cover->activeSelf());
    lock.watchOne(service);
    EXPECT_FALSE(lock.cover->activeSelf());
    EXPECT_EQ(service.store.getInt(keys::VideoC(game::modes::Traffic)), 3);
    EXPECT_EQ(service.store.getInt(keys::Mode(game::modes::Traffic)), 1);
}

TEST(Mode_Ads, AVideoClosedEarlyCountsNothing) {
    testsupport::AdService service([](engine::SdkSettings& s) { s.advertising.watchToEnd = false; });
    LockCover lock(service, 3);
    // The same waits as for a full video, so a count still at 0 is not just a matter of reading
    // too soon.
    lock.watchOne(service);
    EXPECT_FALSE(lock.congrats->activeSelf());
    EXPECT_EQ(lock.lock->CounterTxt->text, "0 / 3");
    EXPECT_EQ(service.store.getInt(keys::VideoC(game::modes::Traffic)), 0);
}

TEST(Mode_Ads, TheCoverShowsTheVideosWatchedSoFar) {
    testsupport::AdService service;
    // Stored before LockCover is built, because its constructor shows the panel and so draws the
    // label. With 2 of 4 watched the filler stands at 0.5.
    service.store.setInt(keys::VideoC(game::modes::Traffic), 2);
    LockCover lock(service, 4);
    EXPECT_EQ(lock.lock->CounterTxt->text, "2 / 4");
    EXPECT_FLOAT_EQ(lock.lock->Filler->fillAmount(), 0.5f);
}

}  // namespace
