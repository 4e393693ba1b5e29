/*
 * Drives a level-choosing panel through an in-memory settings store and checks which buttons it
 * offers, which one shines and what each kind of pick records. The fixture builds the panel
 * asleep; a test then fills the store and calls open(), which writes the mode and wakes the panel
 * so that it reads the settings afresh. Picks end up either under a stored key or in one of two
 * static fields, which outlive a test and are therefore cleared both before and after it.
 */
#include "game/economy/LevelSelection.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/settings/MemorySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/StoredKeys.h"
#include "support/StepFrames.h"

namespace {

using testsupport::stepFrames;
namespace keys = game::keys;

class LevelPanel : public testing::Test {
protected:
    void SetUp() override {
        game::LevelSelection::CurrentTrafficLevel = 0;
        game::LevelSelection::CurrentTManagerLevel = 0;
        world.setService<engine::SettingsStore>(&store);
        panel = &world.create("LevelSelection");
        // Asleep until open(), so the component does not show itself while Levels and selector are
        // still being filled.
        panel->setActive(false);
        levels = &panel->addComponent<game::LevelSelection>();
        levels->coin = &panel->addComponent<engine::Text>();
        for (int i = 0; i < 15; ++i) {
            auto& button = panel->addChild("Level" + std::to_string(i));
            // The order of these two children matters: shining() looks at child 1, which is the
            // Shine only because the Label is added first.
            button.addChild("Label");
            button.addChild("Shine");
            levels->Levels.emplace_back(&button.addComponent<engine::Button>());
            levels->selector.emplace_back(&button.addChild("Selector"));
        }
    }
    void TearDown() override {
        game::LevelSelection::CurrentTrafficLevel = 0;
        game::LevelSelection::CurrentTManagerLevel = 0;
    }

    void open(const std::string& mode) {
        store.setString(keys::Skybox, mode);
        // Off and then on, so that the panel wakes again even when an earlier open() left it
        // showing. The mode is stored first because waking is when it is read.
        panel->setActive(false);
        panel->setActive(true);
    }
    int interactableCount() const {
        int n = 0;
        for (const auto& b : levels->Levels) n += b->interactable ? 1 : 0;
        return n;
    }
    // The one button whose shine is on, -1 for none, -2 for more than one.
    int shining() const {
        int found = -1;
        // The first shining button replaces -1 with its index and a further one turns that into
        // -2, which then sticks. With buttons 1 and 4 shining, found goes -1, 1, -2.
        for (std::size_t i = 0; i < levels->Levels.size(); ++i)
            if (levels->Levels[i]->gameObject().child(1)->activeSelf()) found = found == -1 ? int(i) : -2;
        return found;
    }
    float scaleOf(int i) const { return levels->Levels[std::size_t(i)]->transform().localScale.x; }

    engine::MemorySettings store;
    engine::World world;
    engine::GameObject* panel = nullptr;
    game::LevelSelection* levels = nullptr;
};

TEST_F(LevelPanel, AFreshInstallOffersOnlyLevelZeroWithTheShineAndWritesEveryCount) {
    store.setInt(keys::Coins, 100);
    open("Day");
    EXPECT_EQ(interactableCount(), 1);
    EXPECT_TRUE(levels->Levels[0]->interactable);
    EXPECT_EQ(shining(), 0);
    EXPECT_EQ(levels->coin->text, "100");
    EXPECT_TRUE(world.log().contains("sky day 1"));
    // All five counts are checked although only Day was opened: the first opening fills in the
    // missing counts of the other modes too.
    for (auto key : {keys::LevelsUnlocked, keys::LevelsUnlocked1, keys::LevelsUnlocked2,
                     keys::LevelsUnlocked3, keys::LevelsUnlockedJunction})
        EXPECT_EQ(store.getInt(key), 1) << key;
}

// One row: the raw count put in the store, and how many buttons the mode should then offer once
// that count is held to its range.
struct Shown {
    const char* mode;
    const char* countKey;
    int stored;
    int offered;
};

TEST_F(LevelPanel, EachModeShowsItsOwnCountHeldToWhatTheModeCanOffer) {
    const Shown cases[] = {
        {"Day", "LevelsUnlocked", 2, 2},
        {"Day", "LevelsUnlocked", 1000, 9},
        {"Day", "LevelsUnlocked", -4, 1},
        {"Day", "LevelsUnlocked", 0, 1},
        {"Traffic", "LevelsUnlocked3", 3, 3},
        {"Traffic", "LevelsUnlocked3", 1000, 15},
        {"Junction", "LevelsUnlockedJunction", 5, 5},
        {"Junction", "LevelsUnlockedJunction", -1, 1},
    };
    for (const Shown& c : cases) {
        // Every count used in the table goes back to 1 before the row's own is written over it. A
        // mode that read another mode's key would then offer one button and fail the rows that
        // expect more.
        store.setInt(keys::LevelsUnlocked, 1);
        store.setInt(keys::LevelsUnlocked3, 1);
        store.setInt(keys::LevelsUnlockedJunction, 1);
        store.setInt(c.countKey, c.stored);
        open(c.mode);
        EXPECT_EQ(interactableCount(), c.offered) << c.mode << " " << c.stored;
        // Together with the total above, this shows that the open buttons are the first ones in
        // the list. For Day with 1000 stored they are 0 to 8, and the shine sits on 8.
        for (int i = 0; i < c.offered; ++i) EXPECT_TRUE(levels->Levels[std::size_t(i)]->interactable);
        EXPECT_EQ(shining(), c.offered - 1) << c.mode << " " << c.stored;
        EXPECT_EQ(store.getInt(c.countKey), c.stored) << "showing a count never rewrites it";
    }
    EXPECT_TRUE(world.log().contains("sky traffic 3"));
}

TEST_F(LevelPanel, AnUnknownModeShowsTheCareerLevelsAndSaysSo) {
    store.setInt(keys::LevelsUnlocked, 3);
    // The two counts differ so that the fallback can be told apart: 3 buttons mean the career
    // count was read, 7 would mean Traffic's.
    store.setInt(keys::LevelsUnlocked3, 7);
    open("Snow");
    EXPECT_EQ(interactableCount(), 3);
    EXPECT_EQ(shining(), 2);
    EXPECT_TRUE(world.log().contains("Skybox \"Snow\" names no mode; showing the career levels"));
}

TEST_F(LevelPanel, PickingTwiceLeavesOneSelectorAndOneGrownButton) {
    open("Day");
    levels->LevelSelectionButton(2);
    // Button 2 gets 20 frames to grow before the second pick. The 70 frames after that are enough
    // for it to shrink back to 1.0 and for button 4 to reach 1.1.
    stepFrames(world, 20);
    levels->LevelSelectionButton(4);
    stepFrames(world, 70);
    EXPECT_EQ(store.getInt(keys::SelectedLevel), 4);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(levels->selector[std::size_t(i)]->activeSelf(), i == 4) << i;
        EXPECT_NEAR(scaleOf(i), i == 4 ? 1.1f : 1.0f, 1e-4f) << i;
    }
}

TEST_F(LevelPanel, TrafficAndJunctionPicksGoToTheirControllersNotTheStore) {
    open("Traffic");
    levels->LevelSelectionButtonTraffic(3);
    EXPECT_EQ(game::LevelSelection::CurrentTrafficLevel, 3);
    levels->LevelSelectionButtonJunction(5);
    EXPECT_EQ(game::LevelSelection::CurrentTManagerLevel, 5);
    EXPECT_FALSE(store.hasKey(keys::SelectedLevel));
    // Both kinds of pick share one row of selectors, so the later pick, 5, takes the mark away
    // from 3.
    EXPECT_TRUE(levels->selector[5]->activeSelf());
    EXPECT_FALSE(levels->selector[3]->activeSelf());
}

TEST_F(LevelPanel, SnowAndNightPicksStoreTheirOwnKeysWithoutGrowing) {
    open("Day");
    levels->LevelSelectionButtonSnow(1);
    EXPECT_EQ(store.getInt(keys::SelectedLevel1), 1);
    levels->LevelSelectionButtonNight(2);
    EXPECT_EQ(store.getInt(keys::SelectedLevel2), 2);
    stepFrames(world, 70);
    EXPECT_TRUE(levels->selector[2]->activeSelf());
    EXPECT_FALSE(levels->selector[1]->activeSelf());
    // Compared exactly, since a button that is never scaled keeps 1.0 even after the 70 frames in
    // which a career pick finishes growing.
    EXPECT_EQ(scaleOf(2), 1.0f);
}

TEST_F(LevelPanel, APickWithoutAButtonIsRefusedAndChangesNothing) {
    open("Day");
    // A valid pick comes first, so that an unchanged state (level 1, selector 1) can be told from
    // one that was never set.
    levels->LevelSelectionButton(1);
    for (int bad : {-1, 15, 40}) {
        levels->LevelSelectionButton(bad);
        levels->LevelSelectionButtonTraffic(bad);
    }
    EXPECT_EQ(store.getInt(keys::SelectedLevel), 1);
    EXPECT_EQ(game::LevelSelection::CurrentTrafficLevel, 0);
    EXPECT_TRUE(levels->selector[1]->activeSelf());
    // Three bad numbers through two methods give six errors, one for each refused call. 15 is the
    // first index past the fifteen buttons.
    EXPECT_EQ(world.log().errorCount(), 6u);
}

}  // namespace
