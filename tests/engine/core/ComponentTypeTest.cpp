/*
 * Checks what a registered component type tells about itself and what can be done through that
 * description alone. TRACKSIDE_COMPONENT fills a ComponentType with fields, operations and rules,
 * and the tests use it to dump and write values, call methods by name, make instances and check
 * them. A second part uses a small family of probe types to compare type lookup with dynamic_cast.
 * TestDial is found by its registered name, so the string in dialType() must match the class.
 */
#include "engine/core/ComponentType.h"

#include <gtest/gtest.h>

#include "engine/core/Action.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// The order matters: Fast has the value 2, which a test below passes as a plain int.
enum class DialMode { Off, Slow, Fast };
// Pairs each value with its text; a dump of the fields writes DialMode::Fast as "Fast".
EnumTable enumTable(DialMode) {
    static const EnumEntry table[] = {
        {"Off", DialMode::Off}, {"Slow", DialMode::Slow}, {"Fast", DialMode::Fast}};
    return table;
}

// Has a field of each kind the tests look at: number, text, enum, object reference and array.
class TestDial : public Component {
public:
    float value = 0;
    int notches = 10;
    std::string label;
    DialMode mode = DialMode::Off;
    Ref<GameObject> needle;
    std::vector<float> marks;

    void SetValue(float v) { value = v; }
    void SetMode(DialMode m) { mode = m; }
    void Reset() { value = 0; }
};

// Fields are listed in the order given here, and the test of the registration compares them by
// position.
TRACKSIDE_COMPONENT(TestDial) {
    t.field("value", &TestDial::value);
    t.field("notches", &TestDial::notches);
    t.field("label", &TestDial::label);
    t.field("mode", &TestDial::mode);
    t.field("needle", &TestDial::needle);
    t.field("marks", &TestDial::marks);
    t.op("SetValue", &TestDial::SetValue);
    t.op("SetMode", &TestDial::SetMode);
    t.op("Reset", &TestDial::Reset);
    // Runs on a finished component and reports the field by its registered name; 1 is the lowest
    // count that passes.
    t.rule([](const TestDial& d, RuleReport& r) {
        if (d.notches <= 0) r.fail("notches", "must be above 0");
    });
}

const ComponentType& dialType() {
    const ComponentType* type = ComponentRegistry::global().find("TestDial");
    EXPECT_NE(type, nullptr);
    return *type;
}

}  // namespace

TEST(ComponentType, RegistrationListsFieldsInOrderWithTheirTypes) {
    const ComponentType& type = dialType();
    EXPECT_TRUE(type.registered);
    // The lookup by C++ type and the lookup by name must lead to the same object, since types are
    // compared by address here.
    EXPECT_EQ(&componentTypeOf<TestDial>(), &type);
    const std::pair<const char*, const char*> expected[] = {
        {"value", "float"},
        {"notches", "int"},
        {"label", "string"},
        {"mode", "enum DialMode"},
        {"needle", "reference to GameObject"},
        {"marks", "array of float"},
    };
    // Stops the test on a different count, so the loop cannot index past the expected table.
    ASSERT_EQ(type.fields.size(), std::size(expected));
    for (std::size_t i = 0; i < type.fields.size(); ++i) {
        EXPECT_EQ(type.fields[i].name, expected[i].first);
        EXPECT_EQ(type.fields[i].type->name(), expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(type.field("missing"), nullptr);
}

TEST(ComponentType, FieldDescriptionReachesTheLiveValues) {
    World world;
    GameObject& gauge = world.create("Gauge");
    auto& dial = gauge.addComponent<TestDial>();
    dial.label = "speed";
    dial.mode = DialMode::Fast;
    dial.needle = &gauge;
    dial.marks = {0.5f};

    // Reads the fields through their descriptions, given only the address of the dial. The
    // reference comes out as the name of the object it points to.
    const Json dump = writeFields(dialType().fields, &dial);
    EXPECT_EQ(dump["label"], "speed");
    EXPECT_EQ(dump["mode"], "Fast");
    EXPECT_EQ(dump["needle"], "Gauge");
    EXPECT_EQ(dump["marks"], Json::array({0.5f}));

    *static_cast<int*>(dialType().field("notches")->address(&dial)) = 4;
    // The write went through the address that the description computed for this dial, cast to the
    // field's own type, int.
    EXPECT_EQ(dial.notches, 4);
}

TEST(ComponentType, OperationsAreListedWithTheirArgumentKind) {
    // An enum argument is listed as Int, and a method without parameters as None.
    const std::pair<const char*, ValueKind> expected[] = {
        {"SetValue", ValueKind::Float}, {"SetMode", ValueKind::Int}, {"Reset", ValueKind::None}};
    for (const auto& [name, kind] : expected) {
        const Operation* op = dialType().operation(name);
        ASSERT_NE(op, nullptr) << name;
        EXPECT_EQ(op->argument, kind) << name;
    }
    EXPECT_EQ(dialType().operation("Spin"), nullptr);
}

TEST(ComponentType, CallOperationPassesTheArgument) {
    struct Case {
        const char* operation;
        Value argument;
        float value;
        DialMode mode;
    };
    const Case cases[] = {
        {"SetValue", 0.75f, 0.75f, DialMode::Off},
        {"SetValue", 2, 2.0f, DialMode::Off},  // an int stands in for a float
        {"SetMode", 2, 0.5f, DialMode::Fast},
        {"Reset", {}, 0, DialMode::Off},
    };
    World world;
    for (const Case& c : cases) {
        auto& dial = world.create("Dial").addComponent<TestDial>();
        // Starts away from 0 so that Reset has something to change and SetMode can be seen to
        // leave the value alone.
        dial.value = 0.5f;
        EXPECT_TRUE(callOperation(dial, c.operation, c.argument)) << c.operation;
        EXPECT_FLOAT_EQ(dial.value, c.value) << c.operation;
        EXPECT_EQ(dial.mode, c.mode) << c.operation;
    }
}

TEST(ComponentType, FactoryMakesAComponentOfTheTypeThatWorksOnAnObject) {
    World world;
    // The new component belongs to no object yet, but already knows its type.
    std::unique_ptr<Component> made = dialType().create();
    ASSERT_NE(dynamic_cast<TestDial*>(made.get()), nullptr);
    EXPECT_EQ(&made->type(), &dialType());
    // Ownership moves to the object, so from here on the component is reached through the returned
    // reference, not through made.
    Component& added = world.create("Panel").addComponent(std::move(made));
    EXPECT_TRUE(added.isActiveAndEnabled());
    EXPECT_EQ(added.describe(), "Panel (TestDial)");
}

TEST(ComponentType, RulesReportTheFieldAndTheRuleBroken) {
    // A dial on no object will do, as the rule reads nothing but its fields.
    TestDial dial;
    RuleReport fine;
    dialType().check(dial, fine);
    EXPECT_TRUE(fine.failures.empty());

    dial.notches = 0;
    // Failures collect in the report, so each check gets a fresh one.
    RuleReport broken;
    dialType().check(dial, broken);
    ASSERT_EQ(broken.failures.size(), 1u);
    EXPECT_EQ(broken.failures[0].field, "notches");
    EXPECT_EQ(broken.failures[0].rule, "must be above 0");
}

namespace {

// A small family: a registered base, a registered and an unregistered type derived from it, a
// type derived from the derived one, and an unrelated type.
class ProbeGauge : public Component {};
class ProbeFuelGauge : public ProbeGauge {};
class ProbeReserveGauge final : public ProbeFuelGauge {};
class ProbeOilGauge final : public ProbeGauge {};  // only ever added from code
class ProbeLamp final : public Component {};

// ProbeOilGauge is left out on purpose: lookup has to work for a type that was never registered.
TRACKSIDE_COMPONENT(ProbeGauge) {}
TRACKSIDE_COMPONENT(ProbeFuelGauge) {}
TRACKSIDE_COMPONENT(ProbeReserveGauge) {}
TRACKSIDE_COMPONENT(ProbeLamp) {}

// Takes dynamic_cast as the truth and holds the three lookups to it: componentAs on each
// component, getComponent for the first match and getComponents for the full list in order. With
// no match the expected results are null and an empty list.
template <class T>
void expectLikeDynamicCast(const GameObject& object, const char* query) {
    for (const auto& c : object.components())
        EXPECT_EQ(componentAs<T>(c.get()), dynamic_cast<T*>(c.get())) << query << " on " << c->type().name;
    T* first = nullptr;
    std::vector<T*> all;
    for (const auto& c : object.components())
        if (auto* hit = dynamic_cast<T*>(c.get())) {
            if (!first) first = hit;
            all.push_back(hit);
        }
    EXPECT_EQ(object.getComponent<T>(), first) << query;
    EXPECT_EQ(object.getComponents<T>(), all) << query;
}

}  // namespace

TEST(ComponentType, IdentityFindsTheTypesAndTheirDerivedTypesAsDynamicCastDoes) {
    World world;
    GameObject& panel = world.create("Panel");
    panel.addComponent<ProbeLamp>();
    panel.addComponent<ProbeReserveGauge>();
    panel.addComponent<ProbeOilGauge>();
    panel.addComponent<ProbeFuelGauge>();
    // Asked twice over: the second round answers from what the first learnt.
    for (int round = 0; round < 2; ++round) {
        expectLikeDynamicCast<Component>(panel, "Component");
        expectLikeDynamicCast<ProbeGauge>(panel, "ProbeGauge");
        // A const query must find the same components as the plain one.
        expectLikeDynamicCast<const ProbeGauge>(panel, "const ProbeGauge");
        expectLikeDynamicCast<ProbeFuelGauge>(panel, "ProbeFuelGauge");
        expectLikeDynamicCast<ProbeReserveGauge>(panel, "ProbeReserveGauge");
        expectLikeDynamicCast<ProbeOilGauge>(panel, "ProbeOilGauge");
        expectLikeDynamicCast<ProbeLamp>(panel, "ProbeLamp");
    }
    // Index 0 is the lamp, so the first match is the reserve gauge, two levels below ProbeGauge.
    EXPECT_EQ(panel.getComponent<ProbeGauge>(), panel.components()[1].get());
    // The reserve gauge and the fuel gauge itself; the oil gauge shares only the base.
    EXPECT_EQ(panel.getComponents<ProbeFuelGauge>().size(), 2u);
    // A copy of the tree answers the same way.
    GameObject& copy = world.instantiate(panel);
    expectLikeDynamicCast<ProbeGauge>(copy, "ProbeGauge on a copy");
    expectLikeDynamicCast<ProbeFuelGauge>(copy, "ProbeFuelGauge on a copy");
}
