/*
 * Checks how a World finds objects by name, path and tag, and when destroyed objects really go.
 * The lookup tests share one small scene full of namesakes and inactive objects, and put tables of
 * queries and expected paths to it. The lifetime tests attach HookRecorder components that write
 * their hooks into a shared journal, then step or clear the world and compare what ran and in what
 * order. Ref handles show whether an object is still alive, since a plain reference cannot be used
 * once its object is gone.
 */
#include "engine/core/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "engine/core/World.h"
#include "support/ScriptedComponent.h"

using namespace engine;
using coretest::HookRecorder;
using coretest::Journal;
using testing::ElementsAre;
using testsupport::ScriptedComponent;

namespace {

// Turns a lookup result into text, null included, so a table can state a hit and a miss alike and
// a failed row prints a readable path.
std::string pathOf(const GameObject* object) {
    return object ? object->path() : "(none)";
}

// Depot (inactive, tagged "Station")
// Station ("Station") / Platform ("StopPoint")
//                     / Shed (inactive) / Lamp ("Signal")
//                     / Track / Buffer
//                     / Track / Switch
//                     / Yard (inactive) / Crane
//                     / Yard / Crane
class FindObjects : public testing::Test {
protected:
    FindObjects() {
        depot.tag = "Station";
        depot.setActive(false);
        station.tag = "Station";
        station.addChild("Platform").tag = "StopPoint";
        GameObject& shed = station.addChild("Shed");
        // The lamp itself stays active; it is hidden only through its parent, which is what the
        // rows for "Lamp" test.
        shed.addChild("Lamp").tag = "Signal";
        shed.setActive(false);
        station.addChild("Track").addChild("Buffer");
        // Adding a second child of the same name makes a new sibling. Only this "Track" has a
        // "Switch", so a path search must not give up at the first one.
        station.addChild("Track").addChild("Switch");
        // The closed yard has to come before the open one: the namesake tests need the inactive
        // yard to be the first that a search meets.
        GameObject& closedYard = station.addChild("Yard");
        closedYard.addChild("Crane");
        closedYard.setActive(false);
        // Kept as a pointer because the path "Station/Yard" fits both yards and could not tell
        // them apart.
        openYard = &station.addChild("Yard");
        openYard->addChild("Crane");
    }

    // Members are set up in the order declared: the world must come before the two objects it
    // creates, and Depot before Station so that the inactive root is met first in a search by tag.
    World world;
    GameObject& depot = world.create("Depot");
    GameObject& station = world.create("Station");
    GameObject* openYard = nullptr;
};

}  // namespace

TEST_F(FindObjects, ByNameOrPathAmongActiveObjectsOnly) {
    // A query without a slash matches at any depth, as "Buffer" does two levels below its root. A
    // query with one is followed from a root, and a single inactive object on the way makes it
    // fail.
    const std::pair<const char*, const char*> cases[] = {
        {"Platform", "Station/Platform"},
        {"Station/Platform", "Station/Platform"},
        {"Station", "Station"},
        {"Buffer", "Station/Track/Buffer"},
        {"Station/Track/Switch", "Station/Track/Switch"},
        {"Shed", "(none)"},
        {"Lamp", "(none)"},
        {"Station/Shed/Lamp", "(none)"},
        {"Depot", "(none)"},
        {"Nowhere", "(none)"},
        {"Station/Nowhere", "(none)"},
    };
    for (const auto& [query, expected] : cases) EXPECT_EQ(pathOf(world.find(query)), expected) << query;
}

TEST_F(FindObjects, ByPathFromARootWithOrWithoutInactiveObjects) {
    struct Case {
        const char* path;
        const char* active;
        const char* any;
    };
    const Case cases[] = {
        {"Station/Shed/Lamp", "(none)", "Station/Shed/Lamp"},
        {"Depot", "(none)", "Depot"},
        {"Station/Platform", "Station/Platform", "Station/Platform"},
        {"Platform", "(none)", "(none)"},  // a bare name is a root, not a search
    };
    for (const auto& c : cases) {
        // By default inactive objects are left out, and passing true lets them in, so each path is
        // asked both ways.
        EXPECT_EQ(pathOf(world.findPath(c.path)), c.active) << c.path;
        EXPECT_EQ(pathOf(world.findPath(c.path, true)), c.any) << c.path;
    }
}

TEST_F(FindObjects, ByPathPassesOverAnInactiveNamesakeForTheActiveOne) {
    GameObject* crane = openYard->findChild("Crane");
    for (const char* path : {"Station/Yard", "Station/Yard/Crane"}) {
        // Both yards have the same path text, so this test compares the objects themselves instead
        // of going through pathOf.
        GameObject* expected = std::string_view(path).ends_with("Crane") ? crane : openYard;
        EXPECT_EQ(world.find(path), expected) << path;
        EXPECT_EQ(world.findPath(path), expected) << path;
        EXPECT_NE(world.findPath(path, true), expected) << path << ": the first namesake, inactive";
    }
}

TEST_F(FindObjects, ByTagAmongActiveObjectsOnly) {
    // Objects given no tag answer to "Untagged". Going through the scene in order, Depot, Station
    // and Platform have tags and Shed is inactive, so the first "Track" is the answer.
    const std::pair<const char*, const char*> cases[] = {
        {"Station", "Station"},  // the inactive Depot comes first and is passed over
        {"StopPoint", "Station/Platform"},
        {"Signal", "(none)"},
        {"Untagged", "Station/Track"},
        {"Player", "(none)"},
    };
    for (const auto& [tag, expected] : cases) EXPECT_EQ(pathOf(world.findWithTag(tag)), expected) << tag;
    EXPECT_THAT(world.findAllWithTag("Station"), ElementsAre(&station));
}

TEST_F(FindObjects, ChildByNameOrPathIncludesInactiveChildren) {
    // The path starts below the object asked, so "Station" itself is not part of it, and an empty
    // query finds nothing instead of the object itself.
    const std::pair<const char*, const char*> cases[] = {
        {"Shed", "Station/Shed"},
        {"Shed/Lamp", "Station/Shed/Lamp"},
        // The first "Track" has no "Switch": the search goes on to the second one.
        {"Track/Switch", "Station/Track/Switch"},
        {"Lamp", "(none)"},  // not a direct child
        {"Shed/Nothing", "(none)"},
        {"", "(none)"},
    };
    for (const auto& [query, expected] : cases)
        EXPECT_EQ(pathOf(station.findChild(query)), expected) << query;
}

// ---------------------------------------------------------------- destroy and scene clearing

namespace {

class ObjectLifetime : public testing::Test {
protected:
    World world;
    Journal journal;
};

}  // namespace

TEST_F(ObjectLifetime, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject& wagon = world.create("Wagon");
    auto& recorder = wagon.addComponent<HookRecorder>(journal, "wagon");
    wagon.addChild("Load").addComponent<HookRecorder>(journal, "load");
    // The handles are made while everything is alive; after the step they are the only way to ask
    // about the wagon, its recorder and its load.
    const Ref<GameObject> wagonRef(&wagon);
    const Ref<HookRecorder> recorderRef(&recorder);
    const Ref<GameObject> loadRef(wagon.findChild("Load"));

    bool foundDuringFrame = false;
    auto& crane = world.create("Crane").addComponent<ScriptedComponent>();
    // The request is made in the update of one component, and the late update of the same frame
    // then looks for the wagon: it must still be found, as destruction waits for the frame's end.
    crane.onUpdate = [&](ScriptedComponent& self) { self.world().destroy(*wagonRef); };
    crane.onLateUpdate = [&](ScriptedComponent& self) { foundDuringFrame = self.world().find("Wagon"); };
    world.step(Time::fixedDeltaTime);

    EXPECT_TRUE(foundDuringFrame);
    EXPECT_EQ(world.find("Wagon"), nullptr);
    EXPECT_FALSE(wagonRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_FALSE(loadRef);
    // Its late update still ran in the frame it was destroyed in.
    EXPECT_THAT(journal, testing::IsSupersetOf({"wagon.lateUpdate", "load.lateUpdate"}));
    // Earlier hooks are in the journal too, so only its last four entries are compared. The whole
    // tree is disabled before anything in it gets onDestroy, and the parent comes before the child
    // in both rounds.
    const Journal tail(journal.end() - 4, journal.end());
    EXPECT_THAT(tail, ElementsAre("wagon.onDisable", "load.onDisable", "wagon.onDestroy", "load.onDestroy"));
}

// An object's life is made when a handle first asks for it: a copy's is its own whether the
// original was referenced before the copy was made or only after.
TEST_F(ObjectLifetime, ACopyLivesAndDiesApartFromItsOriginal) {
    GameObject& wagon = world.create("Wagon");
    wagon.addComponent<HookRecorder>(journal, "wagon");
    const Ref<GameObject> wagonRef(&wagon);
    GameObject& copy = world.instantiate(wagon);
    // This copy gets no handle until the original is gone, which covers the late case; the other
    // copy gets its handle while the original still lives.
    GameObject& second = world.instantiate(wagon);
    const Ref<GameObject> copyRef(&copy);
    const Ref<HookRecorder> copyPart(copy.getComponent<HookRecorder>());
    const Ref<HookRecorder> wagonPart(wagon.getComponent<HookRecorder>());

    world.destroy(wagon);
    world.step(Time::fixedDeltaTime);
    EXPECT_FALSE(wagonRef);
    EXPECT_FALSE(wagonPart);
    // From here on the wagon is reached only through its handles, which must read as empty, while
    // those of the copy still lead to the copy.
    EXPECT_EQ(copyRef.get(), &copy);
    EXPECT_TRUE(copyPart);

    const Ref<GameObject> secondRef(&second);
    world.destroy(copy);
    world.step(Time::fixedDeltaTime);
    EXPECT_FALSE(copyRef);
    EXPECT_FALSE(copyPart);
    EXPECT_EQ(secondRef.get(), &second);
}

TEST_F(ObjectLifetime, DestroyingTwiceOrWithItsParentDestroysOnce) {
    GameObject& train = world.create("Train");
    GameObject& cart = train.addChild("Cart");
    cart.addComponent<HookRecorder>(journal, "cart");
    world.destroy(cart);
    world.destroy(train);
    // All three requests come before the step, so the cart still exists at this point and may be
    // named again. It is listed by itself, through its parent and by itself again, yet gets a
    // single onDestroy.
    world.destroy(cart);
    world.step(Time::fixedDeltaTime);

    EXPECT_EQ(std::count(journal.begin(), journal.end(), "cart.onDestroy"), 1);
    EXPECT_TRUE(world.roots().empty());
}

TEST_F(ObjectLifetime, DestroyingAComponentKeepsItsObject) {
    GameObject& signal = world.create("Signal");
    auto& recorder = signal.addComponent<HookRecorder>(journal, "signal");
    const Ref<HookRecorder> ref(&recorder);
    // Destroying a component is put off to the end of the frame as well; the step then takes it
    // off its object, which stays in the world.
    world.destroy(recorder);
    world.step(Time::fixedDeltaTime);

    EXPECT_FALSE(ref);
    EXPECT_EQ(world.find("Signal"), &signal);
    EXPECT_TRUE(signal.components().empty());
    EXPECT_THAT(journal, testing::IsSupersetOf({"signal.onDisable", "signal.onDestroy"}));
}

TEST_F(ObjectLifetime, KeptObjectsSurviveClearSceneWhileOthersAreDisabledAndDestroyed) {
    GameObject& level = world.create("Level");
    level.addComponent<HookRecorder>(journal, "level");
    GameObject& music = level.addChild("Music");
    music.addComponent<HookRecorder>(journal, "music");
    world.keepAcrossLoads(music);
    // Keeping a child detaches it and makes it a root; otherwise it would go down with the level
    // it hangs under.
    EXPECT_EQ(music.parent(), nullptr);
    // This step gets the hooks of the first frame over with, so that the journals compared below
    // hold only what clearing and a plain frame add.
    world.step(Time::fixedDeltaTime);
    const Ref<GameObject> levelRef(&level);

    journal.clear();
    world.clearScene();
    // No step lies between the call and this check: unlike destroy, clearScene disables and
    // destroys at once.
    EXPECT_THAT(journal, ElementsAre("level.onDisable", "level.onDestroy"));
    EXPECT_FALSE(levelRef);
    // Fatal on failure, because front() on an empty list is undefined.
    ASSERT_EQ(world.roots().size(), 1u);
    EXPECT_EQ(world.roots().front().get(), &music);
    EXPECT_TRUE(music.isPersistent());

    journal.clear();
    world.step(Time::fixedDeltaTime);
    // There is no second awake, onEnable or start: the kept object simply runs on.
    EXPECT_THAT(journal, ElementsAre("music.fixedUpdate", "music.update", "music.lateUpdate"));
}
