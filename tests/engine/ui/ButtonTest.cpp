/*
 * Drives a button with simulated pointer input and checks when a press and release count as a
 * click. A click runs the click actions, which name a target and an operation as text, and then
 * the listeners added from code. The fixture puts the button in the middle of the screen and its
 * counter on a separate object, so the count can still be read after the button is destroyed.
 * Later tests have a click fail, destroy its own button or clear the scene while it is running.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/Image.h"
#include "support/UiScene.h"

using namespace engine;

namespace {

// The target of click actions in these tests.
class ClickCounter : public Component {
public:
    int clicks = 0;
    std::string last;
    void Count() { ++clicks; }
    void Note(std::string text) { last = std::move(text); }
};

// Click actions carry the operation as text, so a name must be registered here before an action
// can call the method.
TRACKSIDE_COMPONENT(ClickCounter) {
    t.op("Count", &ClickCounter::Count);
    t.op("Note", &ClickCounter::Note);
}

// Gives a click action a way to destroy the scene in the middle of the click that runs it.
class SceneClearer : public Component {
public:
    void Clear() { world().clearScene(); }
};

TRACKSIDE_COMPONENT(SceneClearer) {
    t.op("Clear", &SceneClearer::Clear);
}

class Buttons : public uitest::UiScene {
protected:
    Buttons() {
        GameObject& o = rectObject("Play", {0, 0}, {200, 80});
        o.addComponent<Image>();
        button = &o.addComponent<Button>();
        counter = &world.create("Counter").addComponent<ClickCounter>();
        button->onClick = {{counter, "Count", {}}, {counter, "Note", std::string("played")}};
    }
    Button* button;
    ClickCounter* counter;
};

TEST_F(Buttons, AClickRunsTheClickActionsThenTheListeners) {
    std::vector<std::string> order;
    // The listener records the count as it sees it: 1 shows that Count had already run, where 0
    // would mean the listeners came first.
    button->addListener([&] { order.push_back("listener saw " + std::to_string(counter->clicks)); });
    tap(centre);
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(counter->last, "played");
    EXPECT_EQ(order, std::vector<std::string>{"listener saw 1"});
}

TEST_F(Buttons, AButtonThatCannotBeUsedIgnoresPresses) {
    struct Case {
        const char* what;
        void (*makeUnusable)(Button&);
    };
    const Case cases[] = {
        {"not interactable", [](Button& b) { b.interactable = false; }},
        {"disabled", [](Button& b) { b.setEnabled(false); }},
        {"object inactive", [](Button& b) { b.gameObject().setActive(false); }},
        {"canvas inactive", [](Button& b) { b.gameObject().parent()->setActive(false); }},
    };
    // All four switches are restored after each case, whichever one was thrown, so that no case
    // passes because of the one before. The final tap shows that the button works again and that
    // the zeros came from the switches.
    for (const Case& c : cases) {
        c.makeUnusable(*button);
        tap(centre);
        EXPECT_EQ(counter->clicks, 0) << c.what;
        button->interactable = true;
        button->setEnabled(true);
        button->gameObject().setActive(true);
        canvasObject.setActive(true);
    }
    tap(centre);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(Buttons, BecomingUnusableWhileHeldCancelsTheClick) {
    input().pressPointer(centre);
    frames(1);
    EXPECT_TRUE(button->isPressed());
    // The pointer stays on the button, so the flag alone is what cancels the click.
    button->interactable = false;
    input().releasePointer();
    frames(1);
    EXPECT_EQ(counter->clicks, 0);
}

TEST_F(Buttons, AReleaseAwayFromTheButtonIsNoClick) {
    input().pressPointer(centre);
    frames(1);
    // The button spans x 540..740 and y 320..400, so {10, 10} is well outside it.
    input().movePointer({10, 10});
    input().releasePointer();
    frames(2);
    EXPECT_EQ(counter->clicks, 0);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(Buttons, PerformAllClickActionsRunsEverythingAlsoFromSceneDataAndWhenNotInteractable) {
    int heard = 0;
    button->addListener([&] { ++heard; });
    // The flag blocks presses but not a call from code or scene data, so the actions and the
    // listener still run once.
    button->interactable = false;
    // The operation by name, as another button's click action or a countdown would call it.
    std::string why;
    ASSERT_TRUE(perform({button, "performAllClickActions", {}}, &why)) << why;
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(heard, 1);
}

TEST_F(Buttons, AnActionThatCannotRunIsLoggedAndTheOthersStillRun) {
    GameObject& doomed = world.create("Doomed");
    // The failing action goes in front, so a count of 1 proves that the ones behind it were still
    // run.
    button->onClick.insert(button->onClick.begin(), ClickAction{&doomed, "Explode", {}});
    tap(centre);
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_TRUE(world.log().contains("Canvas/Play (Button): Doomed has no operation \"Explode\""))
        << world.log().texts().back();
}

TEST_F(Buttons, AButtonThatDestroysItselfInItsClickIsSafe) {
    int later = 0;
    // The listener after this one must still run although its button has just been destroyed. The
    // second tap finds no button, so the count stays at 1.
    button->addListener([&] { world.destroy(button->gameObject()); });
    button->addListener([&] { ++later; });
    tap(centre);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(canvasObject.findChild("Play"), nullptr);
    tap(centre);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(Buttons, AClickThatReplacesTheSceneAtOnceStopsSafely) {
    // A click action that loads a scene at once destroys the button and the rest of its targets
    // while the click is still running.
    auto& clearer = world.create("Loader").addComponent<SceneClearer>();
    // Clear goes first, so Count and Note come up when their target is already gone. After the tap
    // neither button nor counter may be read, which is why the checks use the world and its log.
    button->onClick.insert(button->onClick.begin(), ClickAction{&clearer, "Clear", {}});
    int listened = 0;
    button->addListener([&] { ++listened; });
    tap(centre);
    EXPECT_TRUE(world.roots().empty());
    EXPECT_EQ(listened, 0);
    EXPECT_TRUE(world.log().contains("Canvas/Play (Button): click action \"Count\" has no target"));
    // Runs on after the clear, since input handling must also cope with the pressed button being
    // gone.
    frames(2);
}

}  // namespace
