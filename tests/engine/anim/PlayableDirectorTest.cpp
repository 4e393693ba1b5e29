/*
 * Runs a timeline through stepped frames and records what it calls and when it stops. The fixture
 * puts a probe on one object and the director on another; the director's events call the probe,
 * which notes each call, and a listener counts the stops. Tests then play, pause, resume, stop or
 * loop the director and compare the recorded calls with the time gone by.
 */
#include "engine/anim/PlayableDirector.h"

#include <gtest/gtest.h>

#include "AnimProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/StepFrames.h"

using namespace engine;
using animtest::AnimProbe;
using testsupport::stepFrames;

namespace {

using Calls = std::vector<std::string>;

// A two-second cut scene with events at 0.5 s, 1 s and 1.5 s on another object.
class CutScene : public testing::Test {
protected:
    CutScene() {
        director.playOnAwake = false;
        director.duration = 2;
        // Listed out of time order on purpose: the end event comes first, so the order of the
        // recorded calls shows that time decides and not the position in the list.
        director.events = {{1.5f, {&probe, "Say", std::string("end")}},
                           {0.5f, {&probe, "Ding", {}}},
                           {1.0f, {&probe, "Dong", {}}}};
        director.addStoppedListener([this] { ++stops; });
    }

    World world;
    // Declared after the world that creates it; the constructor body then binds the events to its
    // address.
    AnimProbe& probe = world.create("Actor").addComponent<AnimProbe>();
    PlayableDirector& director = world.create("Timeline").addComponent<PlayableDirector>();
    int stops = 0;
};

TEST_F(CutScene, EventsFireOnceInTimeOrderAndTheEndStopsIt) {
    director.play();
    // 200 frames are 3.3 s, past the two-second end, so a repeated event or a second stop would
    // show.
    stepFrames(world, 200);
    EXPECT_EQ(probe.calls, (Calls{"Ding", "Dong", "Say end"}));
    EXPECT_EQ(director.state(), DirectorState::Stopped);
    EXPECT_EQ(stops, 1);
}

TEST_F(CutScene, PauseHoldsTheTimeAndResumeGoesOn) {
    director.play();
    // 40 frames are 0.67 s, between the first event and the second. The 30 after resuming lead to
    // 1.17 s, past the second at 1 s.
    stepFrames(world, 40);
    director.pause();
    const float at = director.currentTime();
    stepFrames(world, 120);
    EXPECT_EQ(director.currentTime(), at);
    EXPECT_EQ(probe.calls, Calls{"Ding"});
    director.resume();
    stepFrames(world, 30);
    EXPECT_EQ(probe.calls, (Calls{"Ding", "Dong"}));
    EXPECT_NEAR(director.currentTime(), at + 0.5f, 1e-4f);
    EXPECT_EQ(stops, 0);
}

TEST_F(CutScene, StopGoesBackToTheStartAndPlayRunsItAgain) {
    director.play();
    stepFrames(world, 40);
    director.stop();
    EXPECT_EQ(director.currentTime(), 0);
    // An explicit stop notifies the listeners just as reaching the end does.
    EXPECT_EQ(stops, 1);
    director.play();
    stepFrames(world, 40);
    EXPECT_EQ(probe.calls, (Calls{"Ding", "Ding"}));
}

TEST_F(CutScene, ALoopingTimelineFiresEveryPassAndNeverStops) {
    director.loop = true;
    director.play();
    stepFrames(world, 270);  // 4.5 s: two passes and the first event of a third
    EXPECT_EQ(probe.calls, (Calls{"Ding", "Dong", "Say end", "Ding", "Dong", "Say end", "Ding"}));
    EXPECT_EQ(stops, 0);
}

TEST_F(CutScene, AnEventThatPausesItHoldsTheRest) {
    // The pause comes from inside the event at 0.5 s, while the director is still in its own
    // update.
    probe.onCall = [this] { director.pause(); };
    director.play();
    stepFrames(world, 200);
    EXPECT_EQ(probe.calls, Calls{"Ding"});
    EXPECT_EQ(director.state(), DirectorState::Paused);
}

TEST_F(CutScene, ItPlaysWhenItWakesIfAskedTo) {
    GameObject& other = world.create("Intro");
    other.setActive(false);
    // playOnAwake is left at its default here, unlike in the fixture. While the object is inactive
    // the component does not wake, so nothing plays yet.
    auto& intro = other.addComponent<PlayableDirector>();
    EXPECT_FALSE(intro.isPlaying());
    other.setActive(true);
    EXPECT_TRUE(intro.isPlaying());
}

}  // namespace
