/*
 * Checks which object hears a press and its release when UI elements overlap each other and the
 * world behind them. Listeners write each event into one shared journal, and the tests compare
 * that journal with the expected order, so a missing, extra or misplaced event shows up. Behind
 * the UI a picker answers with the Lever, which makes a press that slips through the UI visible as
 * a Lever entry.
 */
#include "engine/ui/UiInput.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"
#include "support/UiScene.h"

using namespace engine;

namespace {

// Writes what it hears into a shared journal: "Name down", "Name up over Other".
class PointerJournal : public Component {
public:
    // Not owned, and used by the handlers without a null check, so it must be set before the first
    // event; listen() does that.
    std::vector<std::string>* journal = nullptr;
    bool clearSceneOnDown = false;
    void onPointerDown(PointerEvent&) override {
        journal->push_back(gameObject().name + " down");
        // Comes after the journal entry because clearing the scene destroys this component and its
        // object; nothing here may touch either afterwards.
        if (clearSceneOnDown) world().clearScene();
    }
    void onPointerUp(PointerEvent& e) override {
        // The release goes to the pressed object, while current is what lies under the pointer at
        // that moment and may be null.
        journal->push_back(gameObject().name + " up over " + (e.current ? e.current->name : "nothing"));
    }
};

class PointerRouting : public uitest::UiScene {
protected:
    PointerRouting() {
        world.setService<ScenePicker>(&picker);
        GameObject& lever = world.create("Lever");
        listen(lever);
        picker.object = &lever;
    }
    PointerJournal& listen(GameObject& o) {
        auto& j = o.addComponent<PointerJournal>();
        j.journal = &journal;
        return j;
    }
    uitest::WholeScreenPicker picker;
    std::vector<std::string> journal;
};

TEST_F(PointerRouting, APressOverInteractiveUiNeverReachesTheWorldBehindIt) {
    GameObject& brake = rectObject("Brake", {0, 0}, {100, 100});
    brake.addComponent<Button>();
    listen(brake);
    tap(centre);
    tap({20, 20});
    const std::vector<std::string> expected = {"Brake down", "Brake up over Brake", "Lever down",
                                               "Lever up over Lever"};
    EXPECT_EQ(journal, expected);
}

TEST_F(PointerRouting, ImagesThatTakeThePointerShieldTheWorldAndLabelsLetPressesThrough) {
    GameObject& horn = rectObject("Horn", {0, 0}, {100, 100});
    listen(horn);
    rectObject("Label", {0, 0}, {100, 100}).addComponent<Text>();  // drawn above, but not a target
    tap(centre);
    rectObject("Backdrop", {300, 0}, {200, 200}).addComponent<Image>();
    // The Backdrop is centred 300 to the right of the middle, at x = 640 + 300. It has no
    // listener, so its tap is expected to leave no entry, neither its own nor the Lever's.
    tap({940, 360});
    const std::vector<std::string> expected = {"Horn down", "Horn up over Horn"};
    EXPECT_EQ(journal, expected);
}

// A gate with a press handler lies over another element: which of them a tap reaches, by the
// images and labels on the gate.
enum class Graphic { None, Target, NotTarget, DisabledNotTarget };
// One combination of graphics on the gate, with the name of the object whose journal entry must
// come first.
struct GateCase {
    const char* name;
    Graphic image;
    Graphic label;
    const char* hears;
};

class GateGraphics : public PointerRouting, public testing::WithParamInterface<GateCase> {};

// Adds one graphic of type G in the given state, or none. DisabledNotTarget turns off both the
// component and its target flag, to tell a disabled graphic from an enabled one that lets taps
// through.
template <class G>
void dress(GameObject& gate, Graphic graphic) {
    if (graphic == Graphic::None) return;
    auto& g = gate.addComponent<G>();
    g.raycastTarget = graphic == Graphic::Target;
    g.setEnabled(graphic != Graphic::DisabledNotTarget);
}

TEST_P(GateGraphics, AGraphicThatIsNotARaycastTargetLetsTheTapThroughWhateverHandlesIt) {
    const GateCase& c = GetParam();
    GameObject& under = rectObject("Under", {0, 0}, {200, 200});
    under.addComponent<Image>();
    listen(under);
    GameObject& gate = rectObject("Gate", {0, 0}, {100, 100});
    listen(gate);
    dress<Image>(gate, c.image);
    dress<Text>(gate, c.label);
    tap(centre);
    // front() on an empty vector is undefined, so the test has to stop here if nobody heard the
    // tap.
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), std::string(c.hears) + " down");
}

// The cases together give the rule: an enabled graphic that is no target opens the gate to taps,
// one target graphic is enough to close it again, and with no enabled graphic the handler takes
// the tap by itself.
INSTANTIATE_TEST_SUITE_P(
    PointerRouting, GateGraphics,
    testing::Values(GateCase{"HandlerAlone", Graphic::None, Graphic::None, "Gate"},
                    GateCase{"TargetImage", Graphic::Target, Graphic::None, "Gate"},
                    GateCase{"ImageNotATarget", Graphic::NotTarget, Graphic::None, "Under"},
                    GateCase{"LabelNotATarget", Graphic::None, Graphic::NotTarget, "Under"},
                    GateCase{"TargetLabelOverAnImageThatIsNot", Graphic::NotTarget, Graphic::Target, "Gate"},
                    GateCase{"DisabledImageNotATarget", Graphic::DisabledNotTarget, Graphic::None, "Gate"}),
    testsupport::caseName<GateCase>);

TEST_F(PointerRouting, TheTopmostElementTakesThePress) {
    GameObject& low = rectObject("Low", {0, 0}, {100, 100});
    listen(low);
    GameObject& high = rectObject("High", {0, 0}, {100, 100});  // later in the hierarchy: on top
    listen(high);
    tap(centre);
    GameObject& popup = world.create("Popup");
    // The popup is a canvas of its own; its sorting order of 5 puts Ok above High, which took the
    // first tap at the same point.
    popup.addComponent<Canvas>().sortingOrder = 5;
    listen(rectObject("Ok", {0, 0}, {50, 50}, &popup));
    tap(centre);
    const std::vector<std::string> expected = {"High down", "High up over High", "Ok down", "Ok up over Ok"};
    EXPECT_EQ(journal, expected);
}

// An object of no size at the centre of a control, such as a key's stand-in, is nothing to tap.
TEST_F(PointerRouting, AnObjectOfNoSizeTakesNoTapEvenOnItsOwnPoint) {
    GameObject& slider = rectObject("Slider", {0, 0}, {100, 100});
    listen(slider);
    listen(rectObject("Key", {0, 0}, {0, 0}, &slider));
    // One side of zero is enough to rule an element out: this one is 100 high but has no width.
    listen(rectObject("Line", {0, 0}, {0, 100}, &slider));
    tap(centre);
    const std::vector<std::string> expected = {"Slider down", "Slider up over Slider"};
    EXPECT_EQ(journal, expected);
}

TEST_F(PointerRouting, TheReleaseGoesToWhatWasPressedAndSaysWhatIsUnderThePointer) {
    listen(rectObject("Pad", {0, 0}, {100, 100}));
    input().pressPointer(centre);
    frames(1);
    // The move and the release fall in the same frame, so the release must already see the new
    // position: it goes to Pad but names the Lever.
    input().movePointer({20, 20});
    input().releasePointer();
    frames(1);
    const std::vector<std::string> expected = {"Pad down", "Pad up over Lever"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(world.service<UiInput>()->pressedObject(), nullptr);
}

TEST_F(PointerRouting, AnObjectDestroyedByItsOwnPointerEventIsSafe) {
    GameObject& panel = rectObject("Panel", {0, 0}, {100, 100});
    listen(panel).clearSceneOnDown = true;
    listen(panel);  // a second receiver on the destroyed object must not be called
    input().pressPointer(centre);
    frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"Panel down"});
    EXPECT_TRUE(world.roots().empty());
    // The Lever went with the cleared scene, so the picker must drop its pointer before the
    // release makes it pick again.
    picker.object = nullptr;
    input().releasePointer();
    frames(2);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(PointerRouting, AnObjectDestroyedWhileHeldHearsNoRelease) {
    GameObject& panel = rectObject("Panel", {0, 0}, {100, 100});
    listen(panel);
    input().pressPointer(centre);
    frames(1);
    world.destroy(panel);
    frames(1);
    input().releasePointer();
    frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"Panel down"});
}

}  // namespace
