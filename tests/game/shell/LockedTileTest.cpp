/*
 * Builds level and mode tiles on a UI scene and taps the centre of the screen to see who answers.
 * The button's interactable flag drives the padlock, a tap on a locked tile puts its reason into a
 * shared notice, and a tap on an open one reaches the button's listener.
 */
#include "game/shell/LockedTile.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/NoticeText.h"
#include "support/UiScene.h"

using namespace engine;

namespace {

class LockedTileTest : public uitest::UiScene {
protected:
    LockedTileTest() {
        GameObject& note = rectObject("Notice", {0, -300}, {600, 40});
        note.addComponent<Text>();
        notice = &note.addComponent<game::NoticeText>();
        // The notice starts hidden, so finding it active later means that a tap brought it up.
        note.setActive(false);
    }
    // A level tile at the centre of the screen, with its padlock.
    GameObject& tile(bool interactable) {
        GameObject& o = rectObject("Level3", {0, 0}, {170, 110});
        o.addComponent<Image>();
        auto& button = o.addComponent<Button>();
        button.interactable = interactable;
        button.addListener([this] { ++clicks; });
        GameObject& lock = rectObject("Lock", {0, 0}, {170, 110}, &o);
        auto& locked = o.addComponent<game::LockedTile>();
        locked.Lock = &lock;
        locked.Reason = "Finish level 2 to unlock";
        locked.Notice = notice;
        frames(1);
        return o;
    }
    std::string said() const {
        const auto* t = notice->gameObject().getComponent<Text>();
        // A hidden notice counts as nothing said, whatever text it still holds.
        return notice->gameObject().activeSelf() ? t->text : "";
    }
    game::NoticeText* notice = nullptr;
    int clicks = 0;
};

TEST_F(LockedTileTest, ALockedTileShowsItsPadlockAndATapSaysWhyWithoutPicking) {
    GameObject& level = tile(false);
    EXPECT_TRUE(level.findChild("Lock")->activeSelf());
    tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(said(), "Finish level 2 to unlock");
    EXPECT_TRUE(world.log().contains("Notice: Finish level 2 to unlock"));
}

TEST_F(LockedTileTest, AnOpenedTileDropsItsPadlockAndPicksInSilence) {
    GameObject& level = tile(false);
    // The level selection opens it after the tile was shown.
    level.getComponent<Button>()->interactable = true;
    // The padlock follows the button's flag during a frame, so one has to pass before it is
    // checked.
    frames(1);
    EXPECT_FALSE(level.findChild("Lock")->activeSelf());
    tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(said(), "");
}

TEST_F(LockedTileTest, ACoverTakesTheTapsMeantForTheTileUnderIt) {
    GameObject& mode = tile(true);
    mode.getComponent<game::LockedTile>()->Reason = "";
    // The cover is a child of the tile with the same size, so it lies over all of it. Its Image
    // takes the tap, and having no Button it counts as locked and gives its reason.
    GameObject& cover = rectObject("Cover", {0, 0}, {170, 110}, &mode);
    cover.addComponent<Image>();
    auto& lock = cover.addComponent<game::LockedTile>();
    lock.Reason = "Finish career level 3 to unlock TRAFFIC";
    lock.Notice = notice;
    frames(1);
    tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(said(), "Finish career level 3 to unlock TRAFFIC");
    // Once the mode is open the cover goes, and the tile opens its levels.
    cover.setActive(false);
    tap(centre);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
