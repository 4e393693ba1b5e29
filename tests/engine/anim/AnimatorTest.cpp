/*
 * Steps a World frame by frame and watches how an Animator moves between its states. The fixture
 * fills in a small state machine, gives it to a game object as a live component, and the tests set
 * parameters there, step some frames and read back the state, its clock and the object's angle.
 * Sixty steps make one second, so frame counts stand for times throughout. The last test never
 * steps the world: it spoils copies of the machine's data and asks the component type's rules what
 * is wrong with them.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/StepFrames.h"

using namespace engine;
using testsupport::stepFrames;

namespace {

// Unless told otherwise a state lasts one second and does not loop. The states given a duration of
// 0 below also loop, so they simply hold until a transition leads away.
AnimatorState state(std::string name, float duration = 1, bool loop = false) {
    AnimatorState s;
    s.name = std::move(name);
    s.duration = duration;
    s.loop = loop;
    return s;
}

// With the defaults the transition has no condition and is taken when its source state ends. The
// threshold matters to modes that compare a number, such as Equals.
AnimatorTransition transition(std::string from, std::string to, std::string condition = "",
                              AnimatorConditionMode mode = AnimatorConditionMode::Trigger,
                              float threshold = 0) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.condition = std::move(condition);
    t.mode = mode;
    t.threshold = threshold;
    return t;
}

// A barrier gate: "Open" swings it up over half a second, "Close" brings it down again.
class Gate : public testing::Test {
protected:
    Gate() {
        gate.parameters = {{"Open", AnimatorParameterType::Trigger, 0},
                           {"Close", AnimatorParameterType::Trigger, 0},
                           {"CurAnim", AnimatorParameterType::Int, 0}};
        // The only key sits at the very end of the half second, so the turn starts from no
        // rotation: half way, at 0.25 s, the angle is 45 of the 90 degrees.
        AnimatorState raising = state("Raising", 0.5f);
        raising.track.animateRotation = true;
        raising.track.keys = {{0.5f, Vec3(0), quatFromEuler({0, 0, 90})}};
        gate.states = {state("Closed", 0, true), raising, state("Raised", 0, true), state("Walk", 1, true)};
        // The order counts: the bad-data cases below change transitions[0] and states[1] by index,
        // and expect an appended state or transition to be reported at index 4. Put new entries at
        // the end and adjust those cases.
        gate.transitions = {transition("Closed", "Raising", "Open"), transition("Raising", "Raised"),
                            transition("any", "Closed", "Close"),
                            transition("any", "Walk", "CurAnim", AnimatorConditionMode::Equals, 1)};
        object.addComponent<Animator>(gate);
    }

    Animator& animator() { return *object.getComponent<Animator>(); }
    float angle() { return object.transform.localEulerAngles().z; }

    World world;
    Animator gate;
    // Created through the world, so the world must stay declared above it: members are initialised
    // in order of declaration, before the constructor body adds the component.
    GameObject& object = world.create("Gate");
};

// No frame is stepped here. The fixture sets no default state, so the first one in the list is
// entered as soon as the component is added.
TEST_F(Gate, EntersTheFirstStateWhenItWakes) {
    EXPECT_EQ(animator().currentState(), "Closed");
}

TEST_F(Gate, ATriggerFiresItsTransitionOnceAndIsConsumed) {
    animator().setTrigger("Open");
    EXPECT_TRUE(animator().isTriggerSet("Open"));
    stepFrames(world, 1);
    EXPECT_EQ(animator().currentState(), "Raising");
    EXPECT_FALSE(animator().isTriggerSet("Open"));
    stepFrames(world, 14);  // the state runs from the frame it is entered: 15 frames, a quarter second
    EXPECT_NEAR(animator().stateTime(), 0.25f, 1e-4f);
    EXPECT_NEAR(angle(), 45, 1e-2f);
    // 15 and 30 frames make 0.75 s, well beyond the 0.5 s of "Raising". "Raised" has no keys of
    // its own, so the object keeps the 90 degrees it was left at.
    stepFrames(world, 30);  // past the state's end: the condition-less way on to "Raised"
    EXPECT_EQ(animator().currentState(), "Raised");
    EXPECT_NEAR(angle(), 90, 1e-3f);
}

// A disabled animator takes no transitions but still accepts triggers, and the trigger is kept
// through ten idle frames until the first enabled one uses it.
TEST_F(Gate, ATriggerWaitsUntilATransitionUsesIt) {
    animator().setTrigger("Open");
    animator().setEnabled(false);
    stepFrames(world, 10);
    EXPECT_EQ(animator().currentState(), "Closed");
    EXPECT_TRUE(animator().isTriggerSet("Open"));
    animator().setEnabled(true);
    stepFrames(world, 1);
    EXPECT_EQ(animator().currentState(), "Raising");
}

TEST_F(Gate, AnIntegerConditionChoosesTheState) {
    struct Case {
        int value;
        const char* expected;
    };
    // The value 2 shows that Equals means exactly the threshold 1, not at least 1. Each round goes
    // back to "Closed" with play, so no case depends on where the one before it ended.
    for (const Case c : {Case{0, "Closed"}, Case{2, "Closed"}, Case{1, "Walk"}}) {
        SCOPED_TRACE(c.value);
        animator().play("Closed");
        animator().setInteger("CurAnim", c.value);
        stepFrames(world, 2);
        EXPECT_EQ(animator().currentState(), c.expected);
        EXPECT_EQ(animator().getInteger("CurAnim"), c.value);
    }
}

// The parameter stays at 1, so the condition holds on each of the 30 frames. Were "Walk" entered
// again each time, its clock would never get beyond a frame or so instead of reaching 0.5 s.
TEST_F(Gate, AnAnyStateTransitionDoesNotRestartTheStateItLeadsTo) {
    animator().setInteger("CurAnim", 1);
    stepFrames(world, 30);
    EXPECT_EQ(animator().currentState(), "Walk");
    EXPECT_NEAR(animator().stateTime(), 0.5f, 1e-4f);  // entered on the first frame, never again
}

TEST_F(Gate, ATriggerForTheStateItIsInIsUsedUpAndDoesNotLinger) {
    animator().setTrigger("Close");
    stepFrames(world, 1);
    EXPECT_EQ(animator().currentState(), "Closed");
    EXPECT_FALSE(animator().isTriggerSet("Close"));
    animator().setTrigger("Open");
    // Two frames, not one: a leftover "Close" would match the any-state transition on the second
    // frame and pull "Raising" back to "Closed".
    stepFrames(world, 2);
    EXPECT_EQ(animator().currentState(), "Raising");
}

TEST_F(Gate, SpeedScalesTheStateClock) {
    // Speed 0 stops the state's clock but not the transitions: the trigger still leads to
    // "Raising", which then stays at angle 0 for a whole second.
    animator().setSpeed(0);
    animator().setTrigger("Open");
    stepFrames(world, 60);
    EXPECT_EQ(animator().currentState(), "Raising");
    EXPECT_EQ(angle(), 0);
    animator().setSpeed(2);
    // 15 frames at double speed advance the clock by 0.5 s, the full length of "Raising".
    stepFrames(world, 15);
    EXPECT_NEAR(angle(), 90, 1e-3f);
}

// play takes effect within the call, without a frame and without needing a transition or its
// condition.
TEST_F(Gate, PlayEntersAStateAtItsStart) {
    animator().play("Walk");
    EXPECT_EQ(animator().currentState(), "Walk");
    EXPECT_EQ(animator().stateTime(), 0);
}

TEST_F(Gate, UnknownNamesAreErrorsAndChangeNothing) {
    animator().play("Flying");
    animator().setTrigger("Jump");
    animator().setInteger("Open", 3);  // a trigger, not an integer
    EXPECT_EQ(animator().currentState(), "Closed");
    // Compares the whole log, so each failed call must write exactly one message, in call order,
    // and nothing else may be logged.
    EXPECT_EQ(world.log().texts(),
              (std::vector<std::string>{"Gate (Animator): has no state \"Flying\"",
                                        "Gate (Animator): has no Trigger parameter \"Jump\"",
                                        "Gate (Animator): has no Int parameter \"Open\""}));
}

// A declared value is one number whatever the type: 1 reads as the integer 1 and as true for a
// Bool.
TEST_F(Gate, ParametersStartAtTheirDeclaredValues) {
    World other;
    Animator figure;
    figure.parameters = {{"CurAnim", AnimatorParameterType::Int, 1},
                         {"Ready", AnimatorParameterType::Bool, 1}};
    auto& live = other.create("Figure").addComponent<Animator>(figure);
    EXPECT_EQ(live.getInteger("CurAnim"), 1);
    EXPECT_TRUE(live.getBool("Ready"));
    live.setBool("Ready", false);
    EXPECT_FALSE(live.getBool("Ready"));
}

// One way to spoil good data. The spoil functions capture nothing, which is what lets a lambda
// convert to this plain function pointer; field is the path the rule check must report.
struct BadData {
    const char* what;
    void (*spoil)(Animator&);
    const char* field;
};

TEST_F(Gate, BadSceneDataBreaksItsRules) {
    // Each entry breaks a single rule, because the loop below accepts exactly one failure per
    // case.
    const BadData cases[] = {
        {"state named twice", [](Animator& a) { a.states.push_back(state("Closed")); }, "States[4].name"},
        {"unknown target", [](Animator& a) { a.transitions[0].to = "Nowhere"; }, "Transitions[0].to"},
        {"unknown source", [](Animator& a) { a.transitions[0].from = "Nowhere"; }, "Transitions[0].from"},
        {"undeclared parameter", [](Animator& a) { a.transitions[0].condition = "Jump"; }, "Transitions[0]"},
        {"trigger tested as a bool", [](Animator& a) { a.transitions[0].mode = AnimatorConditionMode::If; },
         "Transitions[0]"},
        {"no condition from any", [](Animator& a) { a.transitions.push_back(transition("any", "Walk")); },
         "Transitions[4]"},
        {"unknown default", [](Animator& a) { a.defaultState = "Nowhere"; }, "DefaultState"},
        {"keys out of order",
         [](Animator& a) {
             // The key at 0.9 s goes in front of the one at 0.5 s. The report names index 1, the
             // key that comes too early for its place, not the inserted one.
             a.states[1].track.keys.insert(a.states[1].track.keys.begin(), TransformKey{0.9f});
         },
         "States[1].track.keys[1]"},
    };
    // The unspoiled data must pass first; otherwise a failure below could come from the fixture
    // itself.
    RuleReport clean;
    componentTypeOf<Animator>().check(gate, clean);
    EXPECT_TRUE(clean.failures.empty());
    for (const BadData& c : cases) {
        SCOPED_TRACE(c.what);
        Animator spoiled = gate;
        c.spoil(spoiled);
        RuleReport report;
        componentTypeOf<Animator>().check(spoiled, report);
        // An assertion that ends the test, since the next line reads the first failure and needs
        // it to exist.
        ASSERT_EQ(report.failures.size(), 1u);
        EXPECT_EQ(report.failures[0].field, c.field);
    }
}

}  // namespace
