/*
 * Checks the help overlays that pause a driving level until the player dismisses them. Each
 * overlay is built hidden, shown with game time stopped, and closed by a tap, by Esc or through
 * off(). The time scale is the state they all share: 0 while an overlay holds the game, 1 once it
 * is closed. A follow-up overlay is timed in game time, so it can only come after the one before
 * it has let time run again.
 */
#include <gtest/gtest.h>

#include "TracksideLevel.h"
#include "engine/ui/UiInput.h"
#include "game/career/HelpObject.h"
#include "game/career/helpNext.h"

namespace tracksidetest {
namespace {

class HelpOverlay : public TracksideLevel {
protected:
    // The component is added while its object is inactive, so a test can still set NextHelp before
    // the overlay first appears.
    template <class T>
    T& overlay(const char* name) {
        GameObject& o = hidden(name);
        return o.addComponent<T>();
    }
    // Time stops before the object is activated, so the overlay finds the game already paused when
    // it comes up.
    void show(engine::Component& help) {
        world.time().setTimeScale(0);
        help.gameObject().setActive(true);
    }
    // Press and release get a frame each; released before any step, the key would never be seen as
    // down.
    void pressEscape() {
        input->pressKey(engine::Key::Escape);
        run(1.0f / 60);
        input->releaseKey(engine::Key::Escape);
        run(1.0f / 60);
    }
    void tap() {
        input->pressPointer({10, 10});
        run(1.0f / 60);
        input->releasePointer();
        run(1.0f / 60);
    }
};

TEST_F(HelpOverlay, PausesUntilATapEvenWithoutFollowUp) {
    auto& help = overlay<game::HelpObject>("Help");
    show(help);
    run(2);
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(help.gameObject().activeSelf());
    tap();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(help.gameObject().activeSelf());
    // Longer than the three seconds a follow-up takes, to show that without NextHelp nothing comes
    // up and pauses the game again.
    run(5);
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(HelpOverlay, FollowUpShowsThreeSecondsAfterTheTapWithTheGamePaused) {
    auto& first = overlay<game::HelpObject>("First");
    auto& second = overlay<game::HelpObject>("Second");
    first.NextHelp = &second.gameObject();
    show(first);
    tap();
    // 2.9 s and then 0.2 s more bracket the three-second delay, with the game running in between.
    run(2.9f);
    EXPECT_FALSE(second.gameObject().activeSelf());
    EXPECT_EQ(timeScale(), 1);
    run(0.2f);
    EXPECT_TRUE(second.gameObject().activeSelf());
    EXPECT_EQ(timeScale(), 0);
    // Paused: the pending resume waits for game time, which only a tap restarts.
    run(5);
    EXPECT_EQ(timeScale(), 0);
    tap();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(second.gameObject().activeSelf());
}

TEST_F(HelpOverlay, EscClosesItAsATapDoesAndOnlyWhileItHasTheGamePaused) {
    engine::UiInput::install(world);
    auto& first = overlay<game::HelpObject>("First");
    auto& second = overlay<game::HelpObject>("Second");
    first.NextHelp = &second.gameObject();
    first.gameObject().setActive(true);  // with the game running: a pointer at a control
    run(0.1f);
    pressEscape();
    EXPECT_TRUE(first.gameObject().activeSelf()) << "Esc is not the hint's while the game runs";

    world.time().setTimeScale(0);
    // Gives the overlay one frame in the paused state before Esc arrives.
    run(1.0f / 60);
    pressEscape();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(first.gameObject().activeSelf());
    run(3.1f);
    EXPECT_TRUE(second.gameObject().activeSelf()) << "the follow-up comes as after a tap";
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(HelpOverlay, ShowingOneTakesAwayAHintStillUp) {
    auto& hint = overlay<game::HelpObject>("Hint");
    auto& help = overlay<game::helpNext>("Help");
    hint.gameObject().setActive(true);
    run(1);
    // The hint is a HelpObject and the newcomer a helpNext, so the clearing has to work across the
    // two types.
    show(help);
    EXPECT_FALSE(hint.gameObject().activeSelf());
    EXPECT_TRUE(help.gameObject().activeSelf());
    EXPECT_EQ(timeScale(), 0);
}

// Shows an overlay from the physics step of a frame with a press, as a help volume does.
class ShowInFixedStep : public engine::Component {
public:
    engine::Ref<GameObject> overlay;
    void fixedUpdate() override {
        const auto* input = world().service<engine::Input>();
        // The press still counts as new for the rest of this frame, so the overlay shown here
        // could take it for its own dismissal.
        if (input && input->pointerDown() && overlay) {
            world().time().setTimeScale(0);
            overlay->setActive(true);
        }
    }
};

TEST_F(HelpOverlay, PressOfTheFrameItAppearsInDoesNotDismissIt) {
    auto& help = overlay<game::HelpObject>("Help");
    world.create("Volume").addComponent<ShowInFixedStep>().overlay = &help.gameObject();
    input->pressPointer({10, 10});
    world.step(0.05f);  // long enough for a physics step
    EXPECT_TRUE(help.gameObject().activeSelf());
    EXPECT_EQ(timeScale(), 0);
    input->releasePointer();
    run(1.0f / 60);
    // A fresh tap must still work: only the press that came with the overlay is ignored.
    tap();
    EXPECT_FALSE(help.gameObject().activeSelf());
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(HelpOverlay, FollowUpStepDiffersOnlyWithoutANextOverlay) {
    auto& plain = overlay<game::HelpObject>("Plain");
    plain.nextHelp();
    EXPECT_EQ(timeScale(), 1);
    auto& chained = overlay<game::helpNext>("Chained");
    // With no NextHelp set either, helpNext still stops time, where HelpObject left it running.
    chained.nextHelp();
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(HelpOverlay, CloseButtonResumes) {
    auto& help = overlay<game::helpNext>("Help");
    show(help);
    // Closes the overlay by direct call, with no pointer or key input involved.
    help.off();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(help.gameObject().activeSelf());
}

}  // namespace
}  // namespace tracksidetest
