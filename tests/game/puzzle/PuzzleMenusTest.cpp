// The pack and level grids, the generic dialog and the controller link, on the shipped templates.

#include <gtest/gtest.h>

#include "PuzzleScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/puzzle/ControllerLink.h"
#include "game/puzzle/SelectLevel.h"
#include "game/puzzle/SelectLevelPack.h"

namespace {

using Game = game::GameManager_RollBall;
using puzzletest::PuzzleScene;

// A missing child and a child without a Text both give "", so a template that lacks the label
// shows up as a failed comparison instead of a null dereference.
std::string label(const engine::GameObject& object, const char* child) {
    const engine::GameObject* c = object.findChild(child);
    const auto* text = c ? c->getComponent<engine::Text>() : nullptr;
    return text ? text->text : "";
}

// Packs and levels read their mode, limits and current pack from static members of the controller,
// which outlive a test. SetUp therefore sets them again each time, after the member `s` has
// already loaded its scene. The tests change currentPack and currentLevel, so one added here can't
// rely on what an earlier one left.
struct Grids : ::testing::Test {
    PuzzleScene s{{"S.G"}};
    engine::LoadErrors errors;

    engine::Prefab prefab(const std::string& name) {
        engine::Prefab p = s.scenes->loader().prefab(name, errors);
        // EXPECT, because GoogleTest's ASSERT macros can't be used in a function that returns a
        // value. `errors` is shared by the calls in a test, so an earlier failure would be
        // reported again here.
        EXPECT_TRUE(errors.empty());
        return p;
    }
    void SetUp() override {
        Game::levelMode = Game::STANDART_MODE;
        Game::currentMode_maxLevels = 10;
        Game::currentMode_maxPacks = 4;
        Game::currentPack = 0;
    }
};

TEST_F(Grids, ANewLevelGridUnlocksOnlyItsFirstLevelAndAClickChoosesIt) {
    engine::GameObject& panel = s.world.create("Buttons-Panel");
    auto& grid = s.world.create("Grid").addComponent<game::SelectLevel>();
    grid.buttonPrefab = prefab("puzzle/LevelButton");
    // The prefab is assigned after addComponent, so the buttons are made in this frame and not
    // before it.
    s.frames(1);
    ASSERT_EQ(panel.childCount(), 10u);
    EXPECT_EQ(s.store.getInt("LP0_level-1"), 1);
    EXPECT_EQ(s.store.getInt("LP0_level-2"), 0);
    // The last level's star key is checked for presence, not value: the grid has to write entries
    // for the whole pack, up to level 10.
    EXPECT_TRUE(s.store.hasKey("LP0_level-10stars"));
    // Children count from 0 and levels from 1, so child 3 is labelled "4".
    EXPECT_EQ(label(*panel.child(3), "Text"), "4");
    EXPECT_FALSE(panel.child(0)->findChild("LockImage")->activeSelf());
    EXPECT_TRUE(panel.child(1)->findChild("LockImage")->activeSelf());
    // Level 0 belongs to no button, so a click that is ignored can be told from one that chose
    // level 1.
    Game::currentLevel = 0;
    panel.child(1)->getComponent<engine::Button>()->performAllClickActions();
    EXPECT_EQ(Game::currentLevel, 0) << "a locked level does nothing";
    panel.child(0)->getComponent<engine::Button>()->performAllClickActions();
    EXPECT_EQ(Game::currentLevel, 1);
}

TEST_F(Grids, APackGridShowsItsStarsAndCompletionAndOpensTheLevelGrid) {
    s.store.setInt("LP_level_pack_1", 1);
    s.store.setInt("LP_level_pack_1completed", 1);
    s.store.setInt("LP_level_pack_1stars", 7);
    engine::GameObject& panel = s.world.create("ButtonsPanel");
    auto& grid = s.world.create("Grid").addComponent<game::SelectLevelPack>();
    grid.buttonPrefab = prefab("puzzle/PackButton");
    s.frames(1);
    ASSERT_EQ(panel.childCount(), 4u);
    const engine::GameObject& first = *panel.child(0);
    EXPECT_EQ(label(first, "PackName"), "Level Pack 1");
    // 7 is the stored star count; 30 fits ten levels of three stars each.
    EXPECT_EQ(label(*first.findChild("Unlocked"), "StarsCollectedText"), "7/30");
    EXPECT_TRUE(first.findChild("PackCompleted")->activeSelf());
    EXPECT_EQ(s.store.getInt("LP_level_pack_2"), 0);
    EXPECT_TRUE(panel.child(1)->findChild("Locked")->activeSelf());
    EXPECT_FALSE(panel.child(1)->findChild("PackCompleted")->activeSelf());
    first.getComponent<engine::Button>()->performAllClickActions();
    // The click sets the pack, but the scene changes during a frame. The load replaces the
    // objects, so `panel` and `first` must not be used after this.
    s.frames(1);
    EXPECT_EQ(Game::currentPack, 1);
    EXPECT_EQ(s.scenes->activeScene(), "SelectLevel");
}

TEST(PuzzleDialogs, TheGenericDialogShowsOneNamedDialogWithItsText) {
    PuzzleScene s({"S.G"});
    ASSERT_TRUE(s.game().genericDialog);
    EXPECT_FALSE(s.game().genericDialog->activeSelf()) << "it hides itself once made";
    s.game().ShowCongratsDialog(3);
    EXPECT_TRUE(s.game().genericDialog->activeSelf());
    const engine::GameObject* info = s.game().genericDialog->findChild("HintsInfoDialog");
    EXPECT_TRUE(info->activeSelf());
    EXPECT_FALSE(s.game().genericDialog->findChild("ExitDialog")->activeSelf());
    EXPECT_EQ(label(*info, "Text"), "You got 3 hints");
    s.game().CancelDialog();
    EXPECT_FALSE(s.game().genericDialog->activeSelf());
    // With no network the video request has to end in the error dialog, which also reopens the
    // dialog that CancelDialog hid.
    s.world.service<engine::Platform>()->setReachability(engine::NetworkReachability::NotReachable);
    s.game().PlayRewardedVideo();
    EXPECT_TRUE(s.game().genericDialog->findChild("InternetErrorDialog")->activeSelf());
}

TEST(PuzzleDialogs, AButtonReachesTheLiveControllerThroughTheLink) {
    PuzzleScene s({"S.G"});
    auto& link = s.world.create("Link").addComponent<game::ControllerLink>();
    const std::size_t errors = s.world.log().errorCount();
    link.Call("NoSuchOperation");
    // ASSERT, since the next check reads the last log line and needs this call to have written it.
    ASSERT_EQ(s.world.log().errorCount(), errors + 1);
    EXPECT_NE(s.world.log().lines().back().text.find("has no operation \"NoSuchOperation\""),
              std::string::npos)
        << s.world.log().lines().back().text;
    // The load replaces the scene, the link with it.
    link.Call("LoadSelectLevelPackScene");
    s.frames(1);
    EXPECT_EQ(s.scenes->activeScene(), "SelectPackScene");
}

}  // namespace
