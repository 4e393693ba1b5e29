/*
 * Checks which trigger events the 3D physics sends, to whom and in what order, as colliders move,
 * vanish, change layer or change shape. A test alters transforms or state, runs fixed steps, and
 * reads the journal that the probes fill while the step sends its events. A probe's then hook runs
 * code in the middle of that sending, which is how changes made from inside a handler are tested.
 * Clearing the journal between phases matters, since the later comparisons cover whole lists.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using namespace physicstest;

namespace {

// Every test starts with a bodiless trigger at the origin and a kinematic box three units to its
// left, both one unit wide and so apart. PhysicsScene is a base class, so its world and journal
// exist before the member initialisers below call its helpers.
class TriggerEvents : public testing::Test, public PhysicsScene {
protected:
    GameObject& gate = box("Gate", {0, 0, 0}, true);
    GameObject& cart = kinematicBox("Cart", {-3, 0, 0});
    EventProbe& gateProbe = probe(gate, "gate");
    EventProbe& cartProbe = probe(cart, "cart");

    // Only changes the transform. Physics notices at the next step, which is also when the events
    // come.
    void moveCart(float x) { cart.transform.setPosition({x, 0, 0}); }
};

TEST_F(TriggerEvents, PassingThroughGivesEnterThenStaysThenExitToBothSides) {
    // At -3 the boxes are apart. The places -0.5, 0 and 0.5 overlap and give enter, stay, stay;
    // the first 3 gives exit and the second must give nothing.
    for (float x : {-3.0f, -0.5f, 0.0f, 0.5f, 3.0f, 3.0f}) {
        moveCart(x);
        steps(1);
    }
    const Journal expected{"enter", "stay", "stay", "exit"};
    for (const char* who : {"gate ", "cart "}) {
        Journal seen = linesWith(journal, who);
        // Keeps the middle word, so both sides can be held against one list: in "gate enter Cart"
        // the spaces are at 4 and 10, and substr(5, 5) yields "enter".
        for (auto& line : seen) line = line.substr(line.find(' ') + 1, line.rfind(' ') - line.find(' ') - 1);
        EXPECT_EQ(seen, expected) << who;
    }
    EXPECT_EQ(linesWith(journal, "gate ").front(), "gate enter Cart");
    EXPECT_EQ(linesWith(journal, "cart ").front(), "cart enter Gate");
}

// Needs all three kinds of event in one step: Cart supplies the exit and the enter, while Parked
// has been inside Third since the first step and supplies the stay.
TEST_F(TriggerEvents, OneStepSendsExitsThenEntersThenStays) {
    GameObject& second = box("Second", {10, 0, 0}, true);
    GameObject& third = box("Third", {20, 0, 0}, true);
    GameObject& parked = kinematicBox("Parked", {20, 0, 0});
    probe(parked, "parked");
    steps(1);  // Parked already sits in Third
    moveCart(0);
    steps(1);  // Cart enters Gate
    journal.clear();
    moveCart(10);  // leaves Gate and enters Second in the same step
    steps(1);
    EXPECT_EQ(linesWith(journal, "cart "), (Journal{"cart exit Gate", "cart enter Second"}));
    EXPECT_EQ(journal.front(), "gate exit Cart");
    EXPECT_EQ(journal.back(), "parked stay Third") << "stays come last";
    (void)second;
    (void)third;
}

// The event goes to the collider's object and to the object that holds its body. The gate, for its
// part, hears of the collider's object once and not of Train.
TEST_F(TriggerEvents, ColliderOnAChildReachesTheBodysObjectToo) {
    GameObject& train = world.create("Train");
    train.transform.setPosition({-3, 0, 0});
    train.addComponent<Rigidbody>().isKinematic = true;
    GameObject& engineCollider = box("EngineCollider", {-3, 0, 0}, false, &train);
    probe(train, "train");
    probe(engineCollider, "engine");
    train.transform.setPosition({0, 0, 0});
    steps(1);
    EXPECT_EQ(linesWith(journal, "train "), (Journal{"train enter Gate"}));
    EXPECT_EQ(linesWith(journal, "engine "), (Journal{"engine enter Gate"}));
    EXPECT_EQ(linesWith(journal, "gate "), (Journal{"gate enter EngineCollider"}));
}

TEST_F(TriggerEvents, ManyCollidersBroughtInFromAHookWaitForTheNextStepAndTheRestOfTheEventsStillCome) {
    // Enough colliders, never in the world yet, to outgrow the event lists while the step's
    // events are being sent.
    GameObject& pile = world.create("Pile");
    // Switched off before the crates are added, so that none of them enters physics during set-up.
    pile.setActive(false);
    // Crates stand at x = 40, 43 and so on up to 229, clear of each other and of the gate, so they
    // add no events of their own.
    for (int i = 0; i < 64; ++i) box("Crate" + std::to_string(i), {40.0f + 3 * float(i), 0, 0}, false, &pile);
    GameObject& second = box("Second", {0, 0, 0}, true);
    probe(second, "second");
    gateProbe.then = [&](const std::string& event) {
        if (event == "enter") pile.setActive(true);
    };
    moveCart(0);
    steps(1);
    // The events queued after the one whose hook brought the pile in are all sent.
    EXPECT_EQ(linesWith(journal, "cart "), (Journal{"cart enter Gate", "cart enter Second"}));
    // Searched rather than compared whole, because Second also overlaps Gate and can report that
    // too.
    const Journal seconds = linesWith(journal, "second ");
    EXPECT_NE(std::find(seconds.begin(), seconds.end(), "second enter Cart"), seconds.end());
    EXPECT_TRUE(pile.activeInHierarchy());
    journal.clear();
    steps(1);
    // Both pairs carry on as stays, so bringing in the pile did not make the step lose track of
    // them.
    EXPECT_EQ(linesWith(journal, "cart "), (Journal{"cart stay Gate", "cart stay Second"}));
}

TEST_F(TriggerEvents, DeactivatedInsideLeavesSilentlyAndComesBackWithAFreshEnter) {
    moveCart(0);
    steps(2);
    cart.setActive(false);
    journal.clear();
    steps(3);
    // front() on an empty journal would be undefined, but gtest evaluates the streamed message
    // only when the check fails, and then there is a line to show.
    EXPECT_TRUE(journal.empty()) << "no exit, no stale stay: " << journal.front();
    cart.setActive(true);
    steps(2);
    EXPECT_EQ(linesWith(journal, "gate "), (Journal{"gate enter Cart", "gate stay Cart"}));
}

// The object and its body stay active here; switching off the collider alone is enough to drop the
// pair without an exit.
TEST_F(TriggerEvents, DisabledColliderLeavesAndReturnsLikeADeactivatedObject) {
    moveCart(0);
    steps(2);
    auto* collider = cart.getComponent<BoxCollider>();
    collider->setEnabled(false);
    journal.clear();
    steps(2);
    EXPECT_TRUE(journal.empty());
    collider->setEnabled(true);
    steps(1);
    EXPECT_EQ(linesWith(journal, "gate "), (Journal{"gate enter Cart"}));
}

// The gate is told first, and its hook switches the cart off while the cart's own enter is still
// due. Delivery must look at the receiver's state again at that moment.
TEST_F(TriggerEvents, DeactivatingTheOtherSideInsideAnEventStopsItsShare) {
    gateProbe.then = [&](const std::string& event) {
        if (event == "enter") cart.setActive(false);
    };
    moveCart(0);
    steps(3);
    EXPECT_EQ(journal, (Journal{"gate enter Cart"})) << "the cart left before its turn";
}

// Gate and Other both raise an enter with the cart in one step, so after the cart destroys itself
// there are still events due that involve it. Later steps must not mention it, while Gate and
// Other keep reporting each other.
TEST_F(TriggerEvents, DestroyingItselfInItsOwnEnterIsSafe) {
    cartProbe.then = [&](const std::string& event) {
        if (event == "enter") world.destroy(cart);
    };
    GameObject& other = box("Other", {0, 0, 0}, true);  // a second enter in the same step
    probe(other, "other");
    moveCart(0);
    steps(1);
    EXPECT_EQ(world.find("Cart"), nullptr);
    journal.clear();
    steps(3);
    EXPECT_TRUE(linesWith(journal, "Cart").empty());
    EXPECT_TRUE(linesWith(journal, "cart ").empty());
    EXPECT_FALSE(journal.empty()) << "the others still meet";
}

// With a time scale of 0 the frames add no simulated time, so the overlap stays unnoticed until
// the scale is back at 1.
TEST_F(TriggerEvents, NoneWhileTimeStandsStill) {
    world.time().setTimeScale(0);
    moveCart(0);
    for (int i = 0; i < 10; ++i) world.step(1.0f / 60);
    EXPECT_TRUE(journal.empty());
    world.time().setTimeScale(1);
    steps(1);
    EXPECT_EQ(linesWith(journal, "gate "), (Journal{"gate enter Cart"}));
}

TEST_F(TriggerEvents, FireWhateverTheBodyTypes) {
    struct Case {
        const char* name;
        bool kinematic;  // else no body at all, moved through its transform
        bool triggerHasBody;
    };
    const Case cases[] = {{"kinematic into unmoving trigger", true, false},
                          {"bodiless into unmoving trigger", false, false},
                          {"kinematic into kinematic trigger", true, true},
                          {"bodiless into kinematic trigger", false, true}};
    for (const Case& c : cases) {
        // A scene of its own for each case; the fixture's gate and cart live in another world and
        // cannot interfere.
        PhysicsScene s;
        GameObject& volume =
            c.triggerHasBody ? s.kinematicBox("Volume", {0, 0, 0}, true) : s.box("Volume", {0, 0, 0}, true);
        GameObject& mover = c.kinematic ? s.kinematicBox("Mover", {5, 0, 0}) : s.box("Mover", {5, 0, 0});
        s.probe(volume, "volume");
        s.steps(1);
        mover.transform.setPosition({0.3f, 0, 0});
        s.steps(1);
        EXPECT_EQ(s.journal, (Journal{"volume enter Mover"})) << c.name;
    }
}

// The copy appears on top of the cart, already inside the gate. Its enter precedes the cart's stay
// because enters are sent before stays, and the differing ids show it has a collider of its own.
TEST_F(TriggerEvents, CopyOfAnObjectJoinsOnItsOwn) {
    moveCart(0);
    steps(1);
    GameObject& copy = world.instantiate(cart);
    copy.name = "Copy";
    journal.clear();
    steps(1);
    EXPECT_EQ(linesWith(journal, "gate "), (Journal{"gate enter Copy", "gate stay Cart"}));
    EXPECT_NE(copy.getComponent<Collider>()->physicsId(), cart.getComponent<Collider>()->physicsId());
}

TEST_F(TriggerEvents, TwoTriggersMeet) {
    GameObject& point = kinematicBox("Point", {5, 0, 0}, true);
    probe(point, "point");
    point.transform.setPosition({0, 0.2f, 0});
    steps(1);
    EXPECT_EQ(linesWith(journal, "point "), (Journal{"point enter Gate"}));
}

TEST_F(TriggerEvents, IgnoredLayersRaiseNothing) {
    cart.layer = 9;
    gate.layer = 4;
    physics.ignoreLayerCollision(4, 9);
    EXPECT_TRUE(physics.getIgnoreLayerCollision(9, 4));
    EXPECT_FALSE(physics.getIgnoreLayerCollision(4, 4));
    moveCart(0);
    steps(2);
    EXPECT_TRUE(journal.empty());
    // Lifting the rule, with the layers given the other way round, must wake a pair in which
    // nothing has moved.
    physics.ignoreLayerCollision(9, 4, false);
    steps(1);
    EXPECT_EQ(linesWith(journal, "gate "), (Journal{"gate enter Cart"}));
}

// A layer beyond 0..31 names no layer: nothing ignores it (72 is not layer 8).
TEST_F(TriggerEvents, ALayerOutsideTheMatrixMeetsEverything) {
    // 72 is 2 * 32 + 8, so a bit shift that wraps at 32 would take it for layer 8, which the gate
    // ignores.
    cart.layer = 72;
    gate.layer = 4;
    physics.ignoreLayerCollision(4, 8);
    moveCart(0);
    steps(1);
    EXPECT_EQ(linesWith(journal, "gate "), (Journal{"gate enter Cart"}));
}

// A dynamic body's pairs are judged by its own object's layer, also when its colliders sit on
// children: moving the body to an ignored layer ends the pairs it has, and moving it back finds them.
TEST_F(TriggerEvents, ADynamicBodyThatChangesLayerIsJudgedAgain) {
    GameObject& wagon = world.create("Wagon");
    auto& body = wagon.addComponent<Rigidbody>();
    // Keeps the wagon in place, so that the layer is the only thing that changes between steps.
    body.useGravity = false;
    box("Hull", {0, 0, 0}, false, &wagon);
    probe(wagon, "wagon");
    gate.layer = 4;
    physics.ignoreLayerCollision(4, 9);
    steps(1);
    EXPECT_EQ(linesWith(journal, "wagon "), (Journal{"wagon enter Gate"}));
    journal.clear();
    // Hull keeps its own layer. Unlike deactivation, a pair ended by its layers does send an exit.
    wagon.layer = 9;
    steps(1);
    EXPECT_EQ(linesWith(journal, "wagon "), (Journal{"wagon exit Gate"}));
    journal.clear();
    wagon.layer = 0;
    steps(1);
    EXPECT_EQ(linesWith(journal, "wagon "), (Journal{"wagon enter Gate"}));
}

TEST_F(TriggerEvents, ShapeFollowsTheObjectsScale) {
    // The gate now reaches x = 2 and the cart begins at 1.3. Back at scale 1 the gate ends at 0.5,
    // and the cart is outside without having moved.
    gate.transform.localScale = {4, 1, 1};
    moveCart(1.8f);  // inside only when the gate is four wide
    steps(1);
    EXPECT_EQ(linesWith(journal, "gate "), (Journal{"gate enter Cart"}));
    journal.clear();
    gate.transform.localScale = {1, 1, 1};
    steps(1);
    EXPECT_EQ(linesWith(journal, "gate "), (Journal{"gate exit Cart"}));
}

TEST_F(TriggerEvents, SphereMeetsBoxAtItsRadius) {
    GameObject& ball = world.create("Ball");
    ball.transform.setPosition({1.2f, 0, 0});
    // The ball's near side is at 1.2 - 0.8 = 0.4, inside the gate's face at 0.5. Moved to 1.4 it
    // is at 0.6, outside.
    ball.addComponent<SphereCollider>().radius = 0.8f;
    steps(1);
    EXPECT_EQ(linesWith(journal, "gate "), (Journal{"gate enter Ball"}));
    journal.clear();
    ball.transform.setPosition({1.4f, 0, 0});
    steps(1);
    EXPECT_EQ(linesWith(journal, "gate "), (Journal{"gate exit Ball"}));
}

}  // namespace
