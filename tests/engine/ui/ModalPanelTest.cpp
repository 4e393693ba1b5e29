#include "engine/ui/ModalPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/PointerEvent.h"
#include "support/UiScene.h"

using namespace engine;

namespace {

// A panel whose Esc is written down, and closes it when asked to.
class NotedPanel : public ModalPanel {
public:
    std::vector<std::string>* journal = nullptr;
    bool closesOnBack = false;
    bool holding = true;
    bool holdsInput() const override { return holding; }
    void back() override {
        journal->push_back(gameObject().name + " back");
        if (closesOnBack) gameObject().setActive(false);
    }
};

// Writes the presses and releases it hears: "Brake down", "Brake up".
class PressJournal : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    void onPointerDown(PointerEvent&) override { journal->push_back(gameObject().name + " down"); }
    void onPointerUp(PointerEvent&) override { journal->push_back(gameObject().name + " up"); }
};

class ModalPanels : public uitest::UiScene {
protected:
    ModalPanels() {
        GameObject& lever = world.create("Lever");
        heard(lever);
        picker.object = &lever;
        world.setService<ScenePicker>(&picker);
        brake = &control("Brake", {-400, 0}, Key::Space, canvasObject);
    }

    // A button with a key, writing down what it hears.
    GameObject& control(const std::string& name, Vec2 at, Key key, GameObject& parent) {
        GameObject& o = rectObject(name, at, {100, 100}, &parent);
        o.addComponent<Image>();
        heard(o);
        o.addComponent<Button>().addListener([this, name] { journal.push_back(name + " clicked"); });
        o.addComponent<KeyShortcut>().key = key;
        return o;
    }
    void heard(GameObject& o) { o.addComponent<PressJournal>().journal = &journal; }
    // A full-screen panel, shown, with an OK button at the centre.
    NotedPanel& panel(const std::string& name) {
        GameObject& o = rectObject(name, {0, 0}, {1280, 720});
        auto& p = o.addComponent<NotedPanel>();
        p.journal = &journal;
        control(name + "OK", {0, 0}, Key::Return, o);
        return p;
    }
    void press(Key key, int heldFrames = 1) {
        input().pressKey(key);
        frames(heldFrames);
        input().releaseKey(key);
        frames(1);
    }

    uitest::WholeScreenPicker picker;
    std::vector<std::string> journal;
    GameObject* brake = nullptr;
};

TEST_F(ModalPanels, OnlyWhatLiesInsideTheTopMostPanelHearsPressesAndKeys) {
    NotedPanel& pause = panel("Pause");
    frames(1);
    tap({240, 360});  // the brake, under the panel
    tap({1200, 40});  // an empty spot over the world
    press(Key::Space);
    EXPECT_TRUE(journal.empty());

    tap(centre);
    press(Key::Return);
    const std::vector<std::string> onPanel = {"PauseOK down", "PauseOK up", "PauseOK clicked",
                                              "PauseOK down", "PauseOK up", "PauseOK clicked"};
    EXPECT_EQ(journal, onPanel);

    journal.clear();
    pause.gameObject().setActive(false);
    frames(1);
    tap({240, 360});
    tap({1200, 40});
    const std::vector<std::string> afterwards = {"Brake down", "Brake up", "Brake clicked", "Lever down",
                                                 "Lever up"};
    EXPECT_EQ(journal, afterwards);
}

// Esc and presses go to the top-most panel that holds the input now; a hint over it that does not
// lets them pass.
TEST_F(ModalPanels, EscGoesToTheTopMostPanelThatHoldsTheInput) {
    NotedPanel& lower = panel("Lower");
    panel("Hint").holding = false;
    panel("Upper").closesOnBack = true;
    frames(1);
    press(Key::Escape);
    press(Key::Escape);
    tap({240, 360});
    const std::vector<std::string> held = {"Upper back", "Lower back"};
    EXPECT_EQ(journal, held);

    lower.gameObject().setActive(false);
    frames(1);
    press(Key::Escape);
    tap({240, 360});
    const std::vector<std::string> free = {"Upper back", "Lower back", "Brake down", "Brake up",
                                           "Brake clicked"};
    EXPECT_EQ(journal, free);
}

// The key that closes a panel is the panel's, however long it is held: the control under the
// panel answering the same key hears nothing of it, only of the next press.
TEST_F(ModalPanels, AKeyThatClosesThePanelDoesNotReachTheControlUnderIt) {
    control("PauseButton", {400, 0}, Key::Escape, canvasObject);
    panel("Help").closesOnBack = true;
    frames(1);
    press(Key::Escape, 5);
    EXPECT_EQ(journal, std::vector<std::string>{"Help back"});
    press(Key::Escape);
    const std::vector<std::string> expected = {"Help back", "PauseButton down", "PauseButton up",
                                               "PauseButton clicked"};
    EXPECT_EQ(journal, expected);
}

TEST_F(ModalPanels, AControlHeldWhenAPanelOpensLetsGoAndIsTakenUpAgainAfterIt) {
    input().pressKey(Key::Space);
    frames(2);
    NotedPanel& help = panel("Help");
    frames(2);
    help.gameObject().setActive(false);
    frames(2);
    input().releaseKey(Key::Space);
    frames(1);
    // Let go under the panel without a click; pressed again once the panel is gone.
    const std::vector<std::string> expected = {"Brake down", "Brake up", "Brake down", "Brake up",
                                               "Brake clicked"};
    EXPECT_EQ(journal, expected);
}

}  // namespace
