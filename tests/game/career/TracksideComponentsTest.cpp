// Signals, horn zones, trackside horns, speed boards, turn switches and the end of the line.
#include <gtest/gtest.h>

#include <array>

#include "TracksideLevel.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/TextMesh.h"
#include "game/career/HornPlay.h"
#include "game/career/HornZone.h"
#include "game/career/HornZoneEnebler.h"
#include "game/career/LevelComoplete.h"
#include "game/career/SpeedZone.h"
#include "game/career/TurnTrigger.h"
#include "game/rail/Signal.h"
#include "game/rail/Track.h"

namespace tracksidetest {
namespace {

using TracksideComponentsTest = TracksideLevel;

// SignalOn stands for red: RedSignal sets it and GreeenSignal clears it, together with the lights.
TEST_F(TracksideComponentsTest, SignalSwitchesItsLights) {
    auto& signal = world.create("Signal").addComponent<game::Signal>();
    signal.RedLight = &world.create("Red");
    signal.GreenLight = &world.create("Green");
    signal.RedSignal();
    EXPECT_TRUE(signal.SignalOn);
    EXPECT_TRUE(signal.RedLight->activeSelf());
    EXPECT_FALSE(signal.GreenLight->activeSelf());
    signal.GreeenSignal();
    EXPECT_FALSE(signal.SignalOn);
    EXPECT_FALSE(signal.RedLight->activeSelf());
    EXPECT_TRUE(signal.GreenLight->activeSelf());
}

// The signal drives its gate by trigger name: RedSignal sets Close and GreeenSignal sets Open. It
// gets no lights here, so the error count at the end also shows that a signal may go without them.
TEST_F(TracksideComponentsTest, SignalGateClosesOnRedAndOpensOnGreen) {
    auto& signal = world.create("Signal").addComponent<game::Signal>();
    GameObject& gateObject = hidden("Gate");
    auto& gate = gateObject.addComponent<engine::Animator>();
    for (const char* name : {"Close", "Open"}) {
        engine::AnimatorParameter trigger;
        trigger.name = name;
        gate.parameters.push_back(trigger);
    }
    for (const char* name : {"Opened", "Closed"}) {
        engine::AnimatorState state;
        state.name = name;
        gate.states.push_back(state);
    }
    // Each row holds the state left, the state entered and the trigger that causes the change.
    for (auto [from, to, trigger] : {std::array<const char*, 3>{"Opened", "Closed", "Close"},
                                     std::array<const char*, 3>{"Closed", "Opened", "Open"}}) {
        engine::AnimatorTransition transition;
        transition.from = from;
        transition.to = to;
        transition.condition = trigger;
        gate.transitions.push_back(transition);
    }
    // The animator sits on an inactive object until its parameters, states and transitions are
    // complete.
    gateObject.setActive(true);
    signal.SignalGate = &gate;
    run(0.05f);
    signal.RedSignal();
    run(0.05f);
    EXPECT_EQ(gate.currentState(), "Closed");
    signal.GreeenSignal();
    run(0.05f);
    EXPECT_EQ(gate.currentState(), "Opened");
    EXPECT_EQ(world.log().errorCount(), 0u);
}

TEST_F(TracksideComponentsTest, HornZoneGatesCloseOverFiveSecondsWhenTheEngineArrives) {
    GameObject& zoneObject = world.create("HornZone");
    auto& zone = zoneObject.addComponent<game::HornZone>();
    zone.Gate1 = &zoneObject.addChild("Gate1");
    zone.Gate2 = &zoneObject.addChild("Gate2");
    zone.Gate1->transform.setLocalEulerAngles({0, 0, 80});
    zone.Gate2->transform.setLocalEulerAngles({0, 0, -80});
    // No field is given the zone; the enabler is tied to it here by sitting below the zone object.
    auto& enabler = zoneObject.addChild("Enabler").addComponent<game::HornZoneEnebler>();

    // The enabler goes by the collider's name: a cart of another name leaves the gate at 80
    // degrees.
    enabler.onTriggerEnter(volume("SomeCart"));
    run(1);
    EXPECT_NEAR(zone.Gate1->transform.localEulerAngles().z, 80, 0.01);

    enabler.onTriggerEnter(volume("EngineCollider"));
    // Halfway through, the angle just has to lie between the ends, so the test does not fix the
    // easing curve; 2.5 + 2.6 = 5.1 s is past the end of the movement.
    run(2.5f);
    const float halfway = zone.Gate1->transform.localEulerAngles().z;
    EXPECT_GT(halfway, 1);
    EXPECT_LT(halfway, 79);
    run(2.6f);
    EXPECT_NEAR(zone.Gate1->transform.localEulerAngles().z, 0, 0.01);
    EXPECT_NEAR(zone.Gate2->transform.localEulerAngles().z, 0, 0.01);
}

// With no zone to be found, the engine's arrival logs one error and the call returns.
TEST_F(TracksideComponentsTest, HornZoneEneblerWithoutAZoneIsReported) {
    auto& enabler = world.create("Enabler").addComponent<game::HornZoneEnebler>();
    enabler.onTriggerEnter(volume("EngineCollider"));
    EXPECT_EQ(world.log().errorCount(), 1u);
}

// Switching off its own collider is how the horn keeps from being set off again while it rests. A
// volume with an arbitrary name and no player tag is enough to sound it; the checks at 5.9 s and
// 6.1 s bracket the six seconds.
TEST_F(TracksideComponentsTest, TracksideHornRestsSixSecondsAfterSounding) {
    GameObject& post = world.create("HornPost");
    auto& horn = post.addComponent<game::HornPlay>();
    horn.col = &post.addComponent<engine::BoxCollider>();
    horn.Horn = &post.addComponent<engine::AudioSource>();
    horn.Horn->playOnAwake = false;
    horn.onTriggerEnter(volume("AnyCart"));
    EXPECT_FALSE(horn.col->enabled());
    run(5.9f);
    EXPECT_FALSE(horn.col->enabled());
    run(0.2f);
    EXPECT_TRUE(horn.col->enabled());
}

TEST_F(TracksideComponentsTest, SpeedBoardShowsTheLimit) {
    GameObject& zoneObject = world.create("Zone");
    // The zone stays inactive until its limit and board are given, so both are in place when it
    // starts and writes the text.
    zoneObject.setActive(false);
    auto& zone = zoneObject.addComponent<game::SpeedZone>();
    zone.Limit = 45;
    GameObject& board = world.create("Board");
    auto& text = board.addComponent<engine::TextMesh>();
    zone.SpeedText = &board;
    zoneObject.setActive(true);
    run(0.02f);
    EXPECT_EQ(text.text, "45");
}

// Starting the switch links the entry to the default branch in both directions and leaves the
// collider on for that branch alone. Both defaults are tried, each on fresh pieces.
TEST_F(TracksideComponentsTest, TurnSwitchTakesItsDefaultBranchAtStart) {
    for (bool defaultLeft : {true, false}) {
        auto piece = [&](const char* name) -> game::Track& {
            GameObject& o = world.create(name);
            o.addComponent<engine::MeshCollider>();
            return o.addComponent<game::Track>();
        };
        game::Track& entry = piece("Entry");
        game::Track& leftBranch = piece("Left");
        game::Track& rightBranch = piece("Right");
        GameObject& switchObject = world.create("Switch");
        // Inactive while its tracks are assigned, as the branch is chosen at the start.
        switchObject.setActive(false);
        auto& turn = switchObject.addComponent<game::TurnTrigger>();
        turn.EntryTrack = &entry;
        turn.LeftTrack = &leftBranch;
        turn.RightTrack = &rightBranch;
        turn.DefaultLeft = defaultLeft;
        switchObject.setActive(true);
        run(0.02f);
        game::Track& chosen = defaultLeft ? leftBranch : rightBranch;
        game::Track& other = defaultLeft ? rightBranch : leftBranch;
        EXPECT_EQ(entry.NextTrack.get(), &chosen);
        EXPECT_EQ(chosen.PrevTrack.get(), &entry);
        EXPECT_TRUE(chosen.gameObject().getComponent<engine::MeshCollider>()->enabled());
        EXPECT_FALSE(other.gameObject().getComponent<engine::MeshCollider>()->enabled());
    }
}

// A cart tagged AITrain leaves the level running; one tagged Player starts the ending, and its
// second entry must not start another.
TEST_F(TracksideComponentsTest, EndOfLineCompletesTheLevelOnceForThePlayer) {
    auto& end = world.create("End").addComponent<game::LevelComoplete>();
    level->setAccelerator(0.7f);
    end.onTriggerEnter(volume("AITrainCart", "AITrain"));
    EXPECT_FALSE(world.log().contains("Level Complete"));

    engine::Collider& player = volume("Loco", "Player");
    end.onTriggerEnter(player);
    end.onTriggerEnter(player);
    EXPECT_EQ(world.log().count("Level Complete"), 1u);
    // The ending comes in two steps: the accelerator keeps its 0.7 at 1.4 s and is zero by 1.6 s,
    // while IsCompleted is still false then and true by 3.1 s.
    run(1.4f);
    EXPECT_FLOAT_EQ(level->accelerator(), 0.7f);
    run(0.2f);
    EXPECT_FLOAT_EQ(level->accelerator(), 0);
    EXPECT_FALSE(level->IsCompleted);
    run(1.5f);
    EXPECT_TRUE(level->IsCompleted);
}

}  // namespace
}  // namespace tracksidetest
