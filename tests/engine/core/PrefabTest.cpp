/*
 * Checks that instantiating a prefab or a live object makes an independent deep copy, with
 * references inside the tree pointing to the copied objects and references outside it left alone.
 * The fixture builds a small template whose two couplings write their hooks into one journal. Each
 * test then copies it through the World and looks at the fields, at the references or at the order
 * of hooks in the journal. The journal is cleared between phases, so each expectation covers only
 * what happened since.
 */
#include "engine/core/Prefab.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "engine/core/ComponentType.h"
#include "engine/core/World.h"

using namespace engine;
using coretest::Journal;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A wagon coupling with one field of each kind a copy must carry over or remap.
class TestCoupling : public Component {
public:
    int wagons = 0;
    std::string label;
    std::vector<int> loads;
    Ref<GameObject> next;
    Ref<TestCoupling> partner;
    Ref<GameObject> depot;
    Journal* journal = nullptr;  // not a field: copied as a plain member

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void update() override { note("update"); }

private:
    void note(const char* hook) {
        // The pointer is null until a test sets it, and a coupling without a journal stays silent.
        if (journal) journal->push_back(label + "." + hook);
    }
};

// Registers the fields by name, the two kinds of reference among them. The journal is left out on
// purpose, so the copy has to bring it along without a description.
TRACKSIDE_COMPONENT(TestCoupling) {
    t.field("wagons", &TestCoupling::wagons);
    t.field("label", &TestCoupling::label);
    t.field("loads", &TestCoupling::loads);
    t.field("next", &TestCoupling::next);
    t.field("partner", &TestCoupling::partner);
    t.field("depot", &TestCoupling::depot);
}

// References held deeper than a plain field: in records, arrays of them, and click actions. A copy
// remaps only the fields whose type can hold one, so these must count as such.
struct TestStop {
    Ref<GameObject> platform;
    float wait = 0;
    // Describes the record's own fields, through which a reference inside an array of records can
    // be reached.
    static void describe(Fields<TestStop>& f) {
        f.field("platform", &TestStop::platform).field("wait", &TestStop::wait);
    }
};

class TestTimetable : public Component {
public:
    std::vector<TestStop> stops;
    std::vector<Ref<GameObject>> signals;
    std::vector<std::vector<int>> loads;
    ClickAction depart;
};

TRACKSIDE_COMPONENT(TestTimetable) {
    t.field("stops", &TestTimetable::stops);
    t.field("signals", &TestTimetable::signals);
    t.field("loads", &TestTimetable::loads);
    t.field("depart", &TestTimetable::depart);
}

// Train / Loco (front) -> Wagon (rear), the front also pointing at a Depot outside the train.
class Instantiate : public testing::Test {
protected:
    Instantiate() {
        auto root = std::make_unique<GameObject>("Train");
        GameObject& wagon = root->addChild("Wagon");
        // The Wagon is added before the Loco, which is why "rear" comes before "front" in the
        // expected journals.
        rear = &wagon.addComponent<TestCoupling>();
        rear->label = "rear";
        rear->journal = &journal;
        GameObject& loco = root->addChild("Loco");
        front = &loco.addComponent<TestCoupling>();
        front->label = "front";
        front->wagons = 3;
        front->loads = {10, 20};
        front->next = &wagon;
        front->partner = rear;
        front->depot = &depot;
        // Template and copies share this journal and the same labels, so a hook run on the
        // template would show up as an extra entry.
        front->journal = &journal;
        train.name = "Train";
        // The tree now belongs to the prefab; front and rear still point into it and stay valid as
        // long as train keeps the root.
        train.root = std::move(root);
        journal.clear();
    }

    static TestCoupling& couplingAt(GameObject& copy, const char* path) {
        // Dereferences both lookups unchecked, so the path must exist in the copy and hold a
        // TestCoupling.
        return *copy.findChild(path)->getComponent<TestCoupling>();
    }

    World world;
    Journal journal;
    // Members are initialized in the order they are declared, so world has to stand above depot,
    // which is created in it.
    GameObject& depot = world.create("Depot");
    Prefab train;
    TestCoupling* front = nullptr;
    TestCoupling* rear = nullptr;
};

}  // namespace

TEST_F(Instantiate, CopiesFieldValuesDeeply) {
    GameObject& copy = *world.instantiate(train);
    TestCoupling& copied = couplingAt(copy, "Loco");
    EXPECT_NE(&copied, front);
    EXPECT_EQ(copied.wagons, 3);
    EXPECT_EQ(copied.label, "front");
    EXPECT_THAT(copied.loads, ElementsAre(10, 20));

    // Changes the copy after the first checks: if the vector were shared, the template would show
    // 30 as well.
    copied.loads.push_back(30);
    copied.label = "changed";
    EXPECT_THAT(front->loads, ElementsAre(10, 20));
    EXPECT_EQ(front->label, "front");
}

TEST_F(Instantiate, ReferencesInsideTheTreePointToTheCopiesAndOutsideOnesStay) {
    GameObject& first = *world.instantiate(train);
    GameObject& second = *world.instantiate(train);
    // With two copies, a reference that led to the first one from the second would fail here, as
    // would one still leading to the template.
    for (GameObject* copy : {&first, &second}) {
        TestCoupling& copied = couplingAt(*copy, "Loco");
        EXPECT_EQ(copied.next.get(), copy->findChild("Wagon"));
        EXPECT_EQ(copied.partner.get(), &couplingAt(*copy, "Wagon"));
        EXPECT_EQ(copied.depot.get(), &depot);
    }
    // The template itself is untouched.
    EXPECT_EQ(front->partner.get(), rear);
}

TEST_F(Instantiate, ReferencesInRecordsArraysAndActionsPointToTheCopies) {
    GameObject& wagon = *train.root->findChild("Wagon");
    auto& timetable = train.root->findChild("Loco")->addComponent<TestTimetable>();
    // Each list pairs an object inside the train with the depot outside it, so one entry must be
    // remapped and its neighbour must not.
    timetable.stops = {{&wagon, 2.5f}, {&depot, 0}};
    timetable.signals = {&wagon, &depot};
    timetable.loads = {{1, 2}, {3}};
    // The target is a component held as a plain Object reference, so remapping has to work for
    // components behind the base type too.
    timetable.depart = {Ref<Object>(front), "Depart", {}};

    GameObject& copy = *world.instantiate(train);
    const auto& copied = *copy.findChild("Loco")->getComponent<TestTimetable>();
    GameObject* copiedWagon = copy.findChild("Wagon");
    ASSERT_EQ(copied.stops.size(), 2u);
    EXPECT_EQ(copied.stops[0].platform.get(), copiedWagon);
    EXPECT_EQ(copied.stops[0].wait, 2.5f);
    EXPECT_EQ(copied.stops[1].platform.get(), &depot);
    EXPECT_THAT(copied.signals, ElementsAre(Ref<GameObject>(copiedWagon), Ref<GameObject>(&depot)));
    EXPECT_EQ(copied.loads, timetable.loads);
    EXPECT_EQ(copied.depart.target.get(), &couplingAt(copy, "Loco"));
    EXPECT_EQ(copied.depart.operation, "Depart");
}

TEST_F(Instantiate, CopyIsAwakeAndEnabledBeforeInstantiateReturnsWhileTheTemplateRunsNoHooks) {
    GameObject& parent = world.create("Line");
    GameObject* copy = world.instantiate(train, &parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), &parent);
    // Each object is awakened and enabled before the next one is touched, and all of it happens
    // inside the instantiate call, as no frame has been stepped yet.
    EXPECT_THAT(journal, ElementsAre("rear.awake", "rear.onEnable", "front.awake", "front.onEnable"));

    journal.clear();
    world.step(Time::fixedDeltaTime);
    // One update each: from the copy only.
    EXPECT_THAT(journal, ElementsAre("rear.update", "front.update"));
    EXPECT_FALSE(train.root->isLive());
}

TEST_F(Instantiate, InactiveTemplateGivesAnInactiveCopyThatWakesWhenActivated) {
    std::const_pointer_cast<GameObject>(train.root)->findChild("Loco")->setActive(false);
    GameObject& copy = *world.instantiate(train);
    // The inactive Loco gets neither hook; its awake is put off until it is first activated, not
    // skipped.
    EXPECT_THAT(journal, ElementsAre("rear.awake", "rear.onEnable"));

    journal.clear();
    GameObject& loco = *copy.findChild("Loco");
    // The inactive flag belongs to what is copied.
    EXPECT_FALSE(loco.activeSelf());
    loco.setActive(true);
    EXPECT_THAT(journal, ElementsAre("front.awake", "front.onEnable"));
}

TEST_F(Instantiate, LiveOriginalIsCopiedWithItsReferencesRemapped) {
    GameObject& original = *world.instantiate(train);
    // Drops the four entries written by the first instantiate, so those checked below come from
    // the second copy alone.
    journal.clear();
    GameObject& copy = world.instantiate(original);

    EXPECT_EQ(couplingAt(copy, "Loco").next.get(), copy.findChild("Wagon"));
    // Copying must not redirect the references of the original to the new tree.
    EXPECT_EQ(couplingAt(original, "Loco").next.get(), original.findChild("Wagon"));
    EXPECT_THAT(journal, ElementsAre("rear.awake", "rear.onEnable", "front.awake", "front.onEnable"));
}

TEST_F(Instantiate, EmptyTemplateIsAnErrorNotACrash) {
    // A prefab without a root gives null and a log entry with its name, so callers have to be
    // ready for a null result.
    EXPECT_EQ(world.instantiate(Prefab{"Ghost", nullptr}), nullptr);
    EXPECT_TRUE(world.log().contains("instantiate: empty template \"Ghost\""));
    EXPECT_THAT(journal, IsEmpty());
}
