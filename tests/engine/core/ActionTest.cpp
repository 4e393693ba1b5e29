/*
 * Sends operations by name to components and objects, and checks who received them and what was
 * reported back. sendMessage goes through a tree and returns how many receivers it called,
 * callOperation addresses one component or one object, and perform runs a stored ClickAction. The
 * lamps record what reached them, while a HookRecorder on Row writes lifecycle hooks to the
 * journal. The last two report a failure by returning false and filling in a reason.
 */
#include "engine/core/Action.h"

#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "engine/core/ComponentType.h"
#include "engine/core/World.h"

using namespace engine;
using coretest::HookRecorder;
using coretest::Journal;

namespace {

class TestLamp : public Component {
public:
    int toggles = 0;
    int level = 0;
    std::string colour;
    // Switched off by Toggle: lets a receiver change the tree while a message is going round.
    Ref<GameObject> switchesOff;

    void Toggle() {
        ++toggles;
        // An empty handle is skipped, so a lamp only counts its toggles unless a test sets this.
        if (switchesOff) switchesOff->setActive(false);
    }
    void SetLevel(int value) { level = value; }
    void Paint(std::string value) { colour = std::move(value); }
};

// Makes the methods reachable by the names given here; the calls below find them through these
// strings.
TRACKSIDE_COMPONENT(TestLamp) {
    t.op("Toggle", &TestLamp::Toggle);
    t.op("SetLevel", &TestLamp::SetLevel);
    t.op("Paint", &TestLamp::Paint);
}

// Panel (lamp) / Row (lamp + recorder) / Off (inactive, lamp) / Inner (lamp)
class Messages : public testing::Test {
protected:
    Messages() {
        GameObject& row = panel.addChild("Row");
        GameObject& off = panel.addChild("Off");
        off.addChild("Inner");
        off.setActive(false);
        // This order fixes the indexes the tests use: lamps[1] is Row's and lamps[3] is Inner's.
        // The empty path stands for the panel itself, which findChild could not return.
        for (const char* path : {"", "Row", "Off", "Off/Inner"}) {
            GameObject& o = *path ? *panel.findChild(path) : panel;
            lamps.push_back(&o.addComponent<TestLamp>());
        }
        row.addComponent<HookRecorder>(journal, "row");
    }

    std::vector<int> toggles() const {
        std::vector<int> out;
        for (const TestLamp* lamp : lamps) out.push_back(lamp->toggles);
        return out;
    }

    World world;
    Journal journal;
    GameObject& panel = world.create("Panel");
    std::vector<TestLamp*> lamps;  // Panel, Row, Off, Inner
};

}  // namespace

TEST_F(Messages, ReachEveryActiveReceiverInTheTreeAndNoDeactivatedOne) {
    // Panel and Row answer. Inner was never switched off itself, but its parent Off is inactive,
    // so it is passed over too. Row's recorder has no such operation and adds nothing to the
    // count.
    EXPECT_EQ(sendMessage(panel, "Toggle"), 2);
    EXPECT_EQ(toggles(), (std::vector<int>{1, 1, 0, 0}));
}

TEST_F(Messages, CarryTheirArgument) {
    EXPECT_EQ(sendMessage(panel, "SetLevel", 4), 2);
    // Sent from Row, so the Panel above it is not reached and its colour stays empty.
    EXPECT_EQ(sendMessage(*panel.findChild("Row"), "Paint", std::string("amber")), 1);
    EXPECT_EQ(lamps[0]->level, 4);
    EXPECT_EQ(lamps[1]->level, 4);
    EXPECT_EQ(lamps[2]->level, 0);
    EXPECT_EQ(lamps[0]->colour, "");
    EXPECT_EQ(lamps[1]->colour, "amber");
}

TEST_F(Messages, WithNoReceiverCallNothing) {
    EXPECT_EQ(sendMessage(panel, "Explode"), 0);
}

TEST_F(Messages, ObjectDeactivatedByAnEarlierReceiverHearsNothing) {
    lamps[0]->switchesOff = panel.findChild("Row");
    // Panel's lamp is called first and switches Row off, so Row must be checked when its turn
    // comes, not just when the message sets out.
    EXPECT_EQ(sendMessage(panel, "Toggle"), 1);
    EXPECT_EQ(toggles(), (std::vector<int>{1, 0, 0, 0}));
}

// ---------------------------------------------------------------- operations by name

TEST_F(Messages, CallOperationOnAComponentOrOnEveryComponentOfAnObject) {
    std::string why;
    EXPECT_TRUE(callOperation(*lamps[1], "SetLevel", 7, &why));
    EXPECT_EQ(lamps[1]->level, 7);

    GameObject& row = *panel.findChild("Row");
    row.addComponent<TestLamp>();
    // An object as target passes the call to both of its lamps. The recorder beside them lacks the
    // operation, which does not make the call fail.
    EXPECT_TRUE(callOperation(row, "Toggle", {}, &why));
    EXPECT_EQ(lamps[1]->toggles, 1);
    EXPECT_EQ(row.getComponents<TestLamp>().back()->toggles, 1);
}

TEST_F(Messages, CallOperationThatNobodyHasSaysWhy) {
    struct Case {
        Object* target;
        const char* expected;
    };
    // A component is named by its object's path with its type in brackets, an object by the path
    // alone.
    const Case cases[] = {
        {lamps[1], "Panel/Row (TestLamp) has no operation \"Spin\""},
        {panel.findChild("Row"), "Panel/Row has no operation \"Spin\""},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(callOperation(*c.target, "Spin", {}, &why));
        EXPECT_EQ(why, c.expected);
    }
}

TEST_F(Messages, PerformRunsAClickActionOnAComponent) {
    EXPECT_TRUE(perform(ClickAction{lamps[0], "Paint", std::string("green")}));
    EXPECT_EQ(lamps[0]->colour, "green");
}

TEST_F(Messages, PerformSetActiveSwitchesTheObjectWithItsHooks) {
    GameObject& row = *panel.findChild("Row");
    // Here the target is the object itself, and the bool argument becomes its active state.
    EXPECT_TRUE(perform(ClickAction{&row, "SetActive", false}));
    EXPECT_FALSE(row.activeSelf());
    EXPECT_EQ(journal.back(), "row.onDisable");
    EXPECT_TRUE(perform(ClickAction{&row, "SetActive", true}));
    EXPECT_TRUE(row.activeInHierarchy());
    EXPECT_EQ(journal.back(), "row.onEnable");
}

TEST_F(Messages, PerformOnADestroyedTargetFailsWithAReason) {
    ClickAction action{lamps[1], "Toggle", {}};
    world.destroy(*panel.findChild("Row"));
    // Destruction waits for the end of a frame; without this step the target would still be there
    // and the action would succeed.
    world.step(1.0f / 60);
    std::string why;
    EXPECT_FALSE(perform(action, &why));
    EXPECT_EQ(why, "click action \"Toggle\" has no target");
}
