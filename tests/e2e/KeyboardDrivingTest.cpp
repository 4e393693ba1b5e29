// The career's controls without a mouse: each has a key (and a controller button), and the turn
// slider is held at its ends by A and D (the arrows, the d-pad), as the driving HUD's help lists.

#include <gtest/gtest.h>

#include "TappedScene.h"
#include "game/career/GameManager.h"
#include "game/shell/StoredKeys.h"

namespace {

class KeyboardDriving : public e2e::TappedScene {
protected:
    KeyboardDriving() : TappedScene("GamePlay") {}
};

// Level 3 hands over its controls at once.
TEST_F(KeyboardDriving, AAndDTakeTheLeftAndTheRightTrack) {
    store.setInt(game::keys::SelectedTrain, 1);
    store.setInt(game::keys::SelectedLevel, 2);
    play("@f60 key down A\n@f90 key up A\n@f120 key down RightArrow\n@f150 key up RightArrow\n", 85);
    const game::GameManager& level = *game::GameManager::instance;
    EXPECT_TRUE(level.LeftTurn);
    EXPECT_TRUE(shown("Canvas/Panel/LeftArrow"));
    EXPECT_FALSE(shown("Canvas/Panel/RightArrow"));
    steps(60);
    EXPECT_FALSE(level.LeftTurn);
    EXPECT_TRUE(shown("Canvas/Panel/RightArrow"));
    EXPECT_FALSE(shown("Canvas/Panel/LeftArrow"));
}

}  // namespace
