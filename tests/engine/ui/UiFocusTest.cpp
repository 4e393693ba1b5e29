/*
 * Walks the keyboard focus over buttons on a canvas and checks which button holds it and which
 * were clicked. The fixture lays out four buttons, each of which appends its name to one shared
 * string when clicked; key() plays a whole key stroke and focused() asks the UI input service who
 * has the focus. Tests change the scene, run a frame, and then send keys.
 */
#include "engine/ui/UiFocus.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/ModalPanel.h"
#include "support/UiScene.h"

using namespace engine;

namespace {

// A grid of buttons as a menu lays them out:  A B
//                                             C D
class UiFocusTest : public uitest::UiScene {
protected:
    UiFocusTest() {
        for (const auto& [name, at] : {std::pair{"A", Vec2(-200, 100)},
                                       {"B", Vec2(200, 100)},
                                       {"C", Vec2(-200, -100)},
                                       {"D", Vec2(200, -100)}})
            add(name, at);
        frames(1);
    }
    Button& add(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
        GameObject& o = rectObject(name, at, {160, 80}, parent);
        o.addComponent<Image>();
        auto& b = o.addComponent<Button>();
        b.addListener([this, name] { clicks += name; });
        return b;
    }
    // Press and release get a frame each, so calling this twice with one key makes two separate
    // presses, not one long hold.
    void key(Key k) {
        input().pressKey(k);
        frames(1);
        input().releaseKey(k);
        frames(1);
    }
    std::string focused() {
        const Button* b = world.service<UiInput>()->focus().focused();
        // No focus reads as the empty string, so no button here may have an empty name.
        return b ? b->gameObject().name : "";
    }
    std::string clicks;
};

TEST_F(UiFocusTest, NothingHasFocusUntilAMoveKeyThenArrowsAndTabMoveItAndReturnPresses) {
    key(Key::Return);
    EXPECT_EQ(focused(), "");
    EXPECT_EQ(clicks, "");
    const std::pair<Key, std::string> moves[] = {
        {Key::RightArrow, "A"},  // the first move lands on the first button in reading order
        {Key::RightArrow, "B"}, {Key::DownArrow, "D"}, {Key::LeftArrow, "C"}, {Key::UpArrow, "A"},
        {Key::UpArrow, "A"},  // nothing above: it stays
        {Key::Tab, "B"},        {Key::Tab, "C"},       {Key::Tab, "D"},       {Key::Tab, "A"},  // wraps
    };
    for (const auto& [k, expected] : moves) {
        key(k);
        EXPECT_EQ(focused(), expected);
    }
    key(Key::Return);
    EXPECT_EQ(clicks, "A");
}

TEST_F(UiFocusTest, OnlyButtonsThatATapWouldReachAreOffered) {
    world.findPath("Canvas/B")->getComponent<Button>()->interactable = false;
    // A cover over D takes the taps meant for it (a lock).
    GameObject& cover = rectObject("Cover", {200, -100}, {170, 90});
    // The cover is 170 x 90 and D is 160 x 80 at the same place, so no point of D is left free for
    // a tap.
    cover.addComponent<Image>();
    frames(1);
    // With B not interactable and D covered, only A and C remain, and four steps go past the end
    // of the order and wrap.
    for (int i = 0; i < 4; ++i) {
        key(Key::Tab);
        EXPECT_TRUE(focused() == "A" || focused() == "C") << focused();
    }
    // A panel holding the input keeps the focus inside it.
    GameObject& panel = rectObject("Panel", {0, 0}, {1280, 720});
    panel.addComponent<ModalPanel>();
    add("Inside", {0, 0}, &panel);
    frames(1);
    // The loop left the focus on A or C, both outside the panel, so the panel's arrival alone has
    // to drop it.
    EXPECT_EQ(focused(), "") << "the focus outside the panel is let go";
    key(Key::DownArrow);
    EXPECT_EQ(focused(), "Inside");
    // With a single button on offer, Tab wraps round to the same one.
    key(Key::Tab);
    EXPECT_EQ(focused(), "Inside");
}

TEST_F(UiFocusTest, KeysThatAShortcutBindsStayTheShortcutsAndReturnIsTheFocusWhileItHasOne) {
    GameObject& pedal = rectObject("Pedal", {0, -300}, {100, 60});
    pedal.addComponent<Image>();
    pedal.addComponent<Button>().addListener([this] { clicks += "P"; });
    auto& shortcut = pedal.addComponent<KeyShortcut>();
    shortcut.key = Key::UpArrow;
    shortcut.alternateKey = Key::Return;
    frames(1);
    key(Key::UpArrow);
    EXPECT_EQ(focused(), "") << "the up arrow is the pedal's";
    EXPECT_EQ(clicks, "P");
    key(Key::Return);
    EXPECT_EQ(clicks, "PP") << "no focus: Return is the shortcut's";
    key(Key::RightArrow);
    // The last check means nothing unless A really has the focus, so the test stops here if it
    // does not.
    ASSERT_EQ(focused(), "A");
    key(Key::Return);
    EXPECT_EQ(clicks, "PPA") << "with a focus, Return presses it and not the shortcut";
}

}  // namespace
