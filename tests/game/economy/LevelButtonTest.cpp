/*
 * Checks how a level button takes its number from its object's name and turns the stored count of
 * unlocked levels into its lock, its stars and its answer to a click. Tests put the count in the
 * store before making a button, then step the world before looking at it. A click comes from a
 * direct call or from a press followed by a release. Its effect is read in two places: the stored
 * level, counted from zero, and the menu page that is showing.
 */
#include "game/economy/LevelButton.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/settings/MemorySettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "game/shell/MenuManager.h"
#include "game/shell/StoredKeys.h"
#include "support/StepFrames.h"

namespace {

using testsupport::stepFrames;
namespace keys = game::keys;

TEST(LevelButton, ReadsItsNumberFromItsName) {
    // Only digits within the brackets make a number. Empty brackets, letters, a minus sign or no
    // brackets at all give no value rather than 0.
    const std::pair<const char*, std::optional<int>> names[] = {
        {"Level (7)", 7},
        {"Level (12)", 12},
        {"Level (1)", 1},
        {"Level ()", std::nullopt},
        {"Level", std::nullopt},
        {"Level (x)", std::nullopt},
        {"Level (-1)", std::nullopt},
    };
    for (const auto& [name, number] : names) EXPECT_EQ(game::levelNumberInName(name), number) << name;
}

class LevelButtons : public testing::Test {
protected:
    void SetUp() override {
        world.setService<engine::SettingsStore>(&store);
        engine::Audio::install(world, engine::AudioBackend::Silent);
        auto& menus = world.create("Menus");
        menu = &menus.addComponent<game::MenuManager>();
        for (int i = 0; i < 5; ++i) menu->AllMenus.emplace_back(&menus.addChild("Page" + std::to_string(i)));
    }

    // The number comes from the object's name, so the name passed in decides which level the
    // button stands for. The text, lock and stars are attached before the first frame is stepped.
    game::LevelButton& button(const std::string& name) {
        auto& object = world.create(name);
        object.addComponent<engine::Image>();
        auto& b = object.addComponent<game::LevelButton>();
        b.LevelText = &object.addChild("Text").addComponent<engine::Text>();
        b.Lock = &object.addChild("Lock");
        for (int i = 0; i < 3; ++i) {
            b.Stars.emplace_back(&object.addChild("Star"));
            // Stars start hidden, so one found showing later was switched on by the button.
            b.Stars.back()->setActive(false);
        }
        return b;
    }

    // The store is declared before the world, so it is destroyed after the world that uses it.
    engine::MemorySettings store;
    engine::World world;
    game::MenuManager* menu = nullptr;
};

TEST_F(LevelButtons, ShowsItsNumberLockAndStarsFromTheCareerCount) {
    // With a count of 3, level 2 is below it and shows stars, level 3 equals it and is open
    // without stars, and level 12 is above it and locked.
    store.setInt(keys::LevelsUnlocked, 3);
    auto& passed = button("Level (2)");
    auto& current = button("Level (3)");
    auto& locked = button("Level (12)");
    stepFrames(world, 1);
    EXPECT_EQ(locked.LevelText->text, "LEVEL 12");
    EXPECT_EQ(locked.LevelNum, 12);
    EXPECT_FALSE(passed.Lock->activeSelf());
    EXPECT_TRUE(passed.Stars[0]->activeSelf());
    EXPECT_FALSE(current.Lock->activeSelf());
    EXPECT_FALSE(current.Stars[0]->activeSelf());
    EXPECT_TRUE(locked.Lock->activeSelf());
}

TEST_F(LevelButtons, AFreshInstallWritesTheCountAndADamagedCountOpensNoMoreThanNine) {
    auto& first = button("Level (1)");
    stepFrames(world, 1);
    EXPECT_EQ(store.getInt(keys::LevelsUnlocked), 1);
    EXPECT_FALSE(first.Lock->activeSelf());

    // Taken at face value, 1000 would open level 10.
    store.setInt(keys::LevelsUnlocked, 1000);
    auto& tenth = button("Level (10)");
    stepFrames(world, 1);
    EXPECT_TRUE(tenth.Lock->activeSelf());
    tenth.Click();
    EXPECT_EQ(store.getInt(keys::SelectedLevel), 0) << "untouched";
}

TEST_F(LevelButtons, AClickOnAnUnlockedLevelStoresItFromZeroAndOpensTheTrainShop) {
    store.setInt(keys::LevelsUnlocked, 2);
    auto& second = button("Level (2)");
    auto& third = button("Level (3)");
    stepFrames(world, 1);
    third.Click();
    EXPECT_FALSE(store.hasKey(keys::SelectedLevel));
    EXPECT_TRUE(menu->AllMenus[0]->activeSelf());
    second.Click();
    // Level 2 is stored as 1.
    EXPECT_EQ(store.getInt(keys::SelectedLevel), 1);
    EXPECT_TRUE(menu->AllMenus[1]->activeSelf());
    EXPECT_FALSE(menu->AllMenus[0]->activeSelf());
}

TEST_F(LevelButtons, TheImageIgnoresPresssesForEightTenthsOfASecondAfterOpening) {
    auto& b = button("Level (1)");
    auto* image = b.gameObject().getComponent<engine::Image>();
    stepFrames(world, 1);
    EXPECT_FALSE(image->raycastTarget);
    // With the first frame this makes 47 frames of 1/60 s, about 0.78 s. Three more bring it to
    // 50, about 0.83 s, so the checks fall on either side of 0.8 s and not on the limit itself.
    stepFrames(world, 46);
    EXPECT_FALSE(image->raycastTarget);
    stepFrames(world, 3);
    EXPECT_TRUE(image->raycastTarget);

    engine::PointerEvent press;
    press.pressed = press.current = &b.gameObject();
    b.onPointerDown(press);
    b.onPointerUp(press);
    // Level 1 is stored as 0, which is also what a missing key reads, so it is the page check that
    // shows the click went through.
    EXPECT_EQ(store.getInt(keys::SelectedLevel), 0);
    EXPECT_TRUE(menu->AllMenus[1]->activeSelf());
}

// A copy of a button taken between press and release was never pressed: releasing over it
// clicks nothing, and the original's release still clicks.
TEST_F(LevelButtons, ACopyOfAPressedButtonIsNotPressedAndTheOriginalStillClicks) {
    store.setInt(keys::LevelsUnlocked, 2);
    auto& original = button("Level (2)");
    // Fifty frames take the button past its opening delay before it is pressed.
    stepFrames(world, 50);
    engine::PointerEvent press;
    press.pressed = press.current = &original.gameObject();
    original.onPointerDown(press);

    engine::GameObject& copyObject = world.instantiate(original.gameObject());
    engine::PointerEvent onCopy;
    // The event names the copy as both pressed and current, so nothing in the event rules out a
    // click; only the copy's own state can. Had the pressed state been copied, this release would
    // store a level and open page 1.
    onCopy.pressed = onCopy.current = &copyObject;
    copyObject.getComponent<game::LevelButton>()->onPointerUp(onCopy);
    EXPECT_FALSE(store.hasKey(keys::SelectedLevel));
    EXPECT_FALSE(menu->AllMenus[1]->activeSelf());

    original.onPointerUp(press);
    EXPECT_EQ(store.getInt(keys::SelectedLevel), 1);
    EXPECT_TRUE(menu->AllMenus[1]->activeSelf());
}

}  // namespace
