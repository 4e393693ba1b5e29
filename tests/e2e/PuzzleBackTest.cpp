// Esc in the shipped puzzle scenes: each scene goes back a step, and a dialog that is up takes the
// key for itself (the result dialog goes to the level grid, the generic dialog closes), so nothing
// behind it hears a key.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TappedScene.h"
#include "engine/scene/SceneManager.h"
#include "game/puzzle/GameManager_RollBall.h"
#include "support/CaseName.h"

namespace {

using Game = game::GameManager_RollBall;

struct BackCase {
    const char* name;
    const char* scene;
    // Puts up what the key meets, once the scene has had its first frames.
    std::function<void()> before;
    const char* sceneAfter;
    // What else must hold after the key.
    std::function<void(engine::World&, engine::SettingsStore&)> check;
};

void nothing() {}

void showResultDialog() {
    Game::instance->ShowLevelCompletedDialog(2);
}

const BackCase cases[] = {
    {"PackGridToMainMenu", "SelectPackScene", nothing, "MainMenu",
     [](engine::World& world, engine::SettingsStore&) {
         const auto* modes = world.findPath("Canvas/ModeSelection", true);
         ASSERT_NE(modes, nullptr);
         EXPECT_TRUE(modes->activeInHierarchy()) << "the menu opens on the mode selection";
     }},
    {"LevelGridToPackGrid", "SelectLevel", nothing, "SelectPackScene", nullptr},
    {"BoardToLevelGrid", "PuzzleGameplay", nothing, "SelectLevel", nullptr},
    {"ResultDialogToLevelGrid", "PuzzleGameplay", showResultDialog, "SelectLevel", nullptr},
    {"GenericDialogCloses", "PuzzleGameplay", [] { Game::instance->ShowEarnHintsDialog(); }, "PuzzleGameplay",
     [](engine::World&, engine::SettingsStore&) {
         ASSERT_TRUE(Game::instance->genericDialog);
         EXPECT_FALSE(Game::instance->genericDialog->activeSelf()) << "Esc closes the dialog";
     }},
};

class PuzzleBack : public e2e::TappedScene, public testing::WithParamInterface<BackCase> {
protected:
    PuzzleBack() : TappedScene(GetParam().scene) {}
};

TEST_P(PuzzleBack, EscGoesBackOneStepOrClosesTheDialogThatIsUp) {
    const BackCase& c = GetParam();
    play("", 30);
    c.before();
    steps(1);
    world.service<engine::Input>()->pressKey(engine::Key::Escape);
    steps(1);
    world.service<engine::Input>()->releaseKey(engine::Key::Escape);
    steps(3);
    EXPECT_EQ(scenes->activeScene(), c.sceneAfter);
    if (c.check) c.check(world, store);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PuzzleBack, testing::ValuesIn(cases), testsupport::caseName<BackCase>);

// With the result dialog up, the board's own keys (H for a hint, M for the sound) reach nothing.
class PuzzleResultDialog : public e2e::TappedScene {
protected:
    PuzzleResultDialog() : TappedScene("PuzzleGameplay") {}
};

TEST_F(PuzzleResultDialog, HoldsTheKeysOfTheBoardBehindIt) {
    play("", 30);
    const int hints = Game::hintCount;
    const bool sound = Game::soundEnabled;
    showResultDialog();
    steps(1);
    for (engine::Key key : {engine::Key::H, engine::Key::M}) {
        world.service<engine::Input>()->pressKey(key);
        steps(1);
        world.service<engine::Input>()->releaseKey(key);
        steps(3);
    }
    EXPECT_EQ(Game::hintCount, hints) << "no hint was taken";
    EXPECT_EQ(Game::soundEnabled, sound) << "the sound was not switched";
}

}  // namespace
