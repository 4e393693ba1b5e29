#include "game/shell/PauseWhenAway.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ModalPanel.h"
#include "support/UiScene.h"

using namespace engine;

namespace {

class PauseWhenAwayTest : public uitest::UiScene {
protected:
    PauseWhenAwayTest() {
        pauseObject.addComponent<Button>().addListener([this] { ++pauses; });
        pauseObject.addComponent<game::PauseWhenAway>();
        frames(1);
    }
    GameObject& pauseObject = rectObject("Pause", {0, 0}, {100, 80});
    int pauses = 0;
};

TEST_F(PauseWhenAwayTest, EachLossOfFocusOrSightPressesPauseOnce) {
    struct Step {
        bool focused, visible;
        int pausesAfter;
    };
    const Step steps[] = {
        {true, true, 0},    // playing
        {false, true, 1},   // focus lost: paused
        {false, false, 1},  // then minimised: the same absence
        {true, true, 1},    // back: the player resumes by hand
        {true, false, 2},   // hidden again
        {true, true, 2},
    };
    for (const Step& step : steps) {
        screen.setPresence(step.focused, step.visible);
        frames(2);
        EXPECT_EQ(pauses, step.pausesAfter) << step.focused << step.visible;
    }
}

TEST_F(PauseWhenAwayTest, ALossThatCameAndWentBetweenFramesStillPauses) {
    screen.setPresence(false, true);
    screen.setPresence(true, true);
    frames(1);
    EXPECT_EQ(pauses, 1);
}

TEST_F(PauseWhenAwayTest, ALossWhileThePauseCannotBePressedPausesOnceItCanUnlessThePlayerCameBack) {
    // A cut scene hides the button while the player is away: paused once it shows again.
    pauseObject.setActive(false);
    screen.setPresence(false, true);
    frames(3);
    pauseObject.setActive(true);
    frames(1);
    EXPECT_EQ(pauses, 1);

    // A panel already holds the input (a help overlay pauses the game): nothing is pressed under it,
    // and a player back before it closes is not paused again.
    screen.setPresence(true, true);
    GameObject& overlay = rectObject("Help", {0, 0}, {1280, 720});
    overlay.addComponent<ModalPanel>();
    frames(1);
    screen.setPresence(false, true);
    frames(3);
    EXPECT_EQ(pauses, 1);
    screen.setPresence(true, true);
    frames(1);
    overlay.setActive(false);
    frames(2);
    EXPECT_EQ(pauses, 1);

    // Not interactable: the same.
    pauseObject.getComponent<Button>()->interactable = false;
    screen.setPresence(false, true);
    frames(2);
    EXPECT_EQ(pauses, 1);
    pauseObject.getComponent<Button>()->interactable = true;
    frames(1);
    EXPECT_EQ(pauses, 2);
}

}  // namespace
