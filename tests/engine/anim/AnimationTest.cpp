/*
 * Plays clips on a bell and compares the calls that reach a probe on the same object with the ones
 * expected. The fixture builds everything while the object is inactive; a test then activates it,
 * which starts the first clip unless automatic play is off, and steps the world at 60 frames a
 * second. Frame counts are chosen to stop between two events, so a late, early or repeated call
 * shows up in the probe's list.
 */
#include "engine/anim/Animation.h"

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

// A one-second clip ringing at 0.25 s and 0.5 s and sending a level and a word at 0.75 s.
class Clip : public testing::Test {
protected:
    // "Dong" is listed before the earlier "Ding" so that a pass in list order, not time order,
    // would fail. "Ring" comes first in `clips`, which makes it the default clip.
    Clip() {
        object.setActive(false);
        AnimationClip ring;
        ring.name = "Ring";
        ring.events = {{0.5f, "Dong", 0, ""},
                       {0.25f, "Ding", 0, ""},
                       {0.75f, "SetLevel", 3, ""},
                       {0.75f, "Say", 0, "hi"}};
        ring.track.animatePosition = true;
        ring.track.keys = {{1, {0, 4, 0}, {}}};
        AnimationClip spin;
        spin.name = "Spin";
        spin.length = 0.5f;
        spin.loop = true;
        spin.events = {{0, "Ding", 0, ""}};
        animation.clips = {ring, spin};
    }

    // The order matters: members are initialised from the top, so the world exists before the
    // object and the object before its components.
    World world;
    GameObject& object = world.create("Bell");
    Animation& animation = object.addComponent<Animation>();
    AnimProbe& probe = object.addComponent<AnimProbe>();
};

TEST_F(Clip, EventsCallOperationsOnTheObjectOnceInTimeOrder) {
    object.setActive(true);  // plays the default clip
    EXPECT_TRUE(animation.isPlaying("Ring"));
    // 20 frames are 0.33 s, after "Ding" at 0.25 s and before "Dong" at 0.5 s.
    stepFrames(world, 20);
    EXPECT_EQ(probe.calls, Calls{"Ding"});
    stepFrames(world, 70);
    // The two events at 0.75 s keep their listed order.
    EXPECT_EQ(probe.calls, (Calls{"Ding", "Dong", "SetLevel 3", "Say hi"}));
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_NEAR(object.transform.localPosition.y, 4, 1e-4f);
    EXPECT_EQ(world.log().errorCount(), 0u);
}

TEST_F(Clip, ALoopingClipFiresItsEventsOnEveryPass) {
    animation.playAutomatically = false;
    object.setActive(true);
    animation.play("Spin");
    stepFrames(world, 80);  // 1.33 s: passes starting at 0, 0.5 and 1.0
    EXPECT_EQ(probe.calls, (Calls{"Ding", "Ding", "Ding"}));
    EXPECT_TRUE(animation.isPlaying());
}

TEST_F(Clip, AnEventThatStopsTheClipEndsItThere) {
    object.setActive(true);
    // The stop arrives while the animation is still handing out events, and the later ones must
    // not follow.
    probe.onCall = [this] { animation.stop(); };
    stepFrames(world, 120);
    EXPECT_EQ(probe.calls, Calls{"Ding"});
    EXPECT_FALSE(animation.isPlaying());
}

TEST_F(Clip, DisablingHoldsTheClipAndEnablingPlaysItAgain) {
    object.setActive(true);
    stepFrames(world, 20);
    animation.setEnabled(false);
    // A running clip would pass "Dong" and its end in these 60 frames.
    stepFrames(world, 60);
    EXPECT_EQ(probe.calls, Calls{"Ding"});
    animation.setEnabled(true);
    // Enabling starts from 0 instead of resuming at 0.33 s, which is why "Ding" rings a second
    // time.
    EXPECT_EQ(animation.clipTime(), 0);
    stepFrames(world, 20);
    EXPECT_EQ(probe.calls, (Calls{"Ding", "Ding"}));
}

TEST_F(Clip, AnEventNoComponentAnswersIsAnError) {
    // Due at 0.1 s, the sixth frame, so the 10 frames below reach it.
    animation.clips[0].events = {{0.1f, "Whistle", 0, ""}};
    object.setActive(true);
    stepFrames(world, 10);
    EXPECT_TRUE(world.log().contains(
        "Bell (Animation): event \"Whistle\" of clip \"Ring\": Bell has no operation \"Whistle\""));
}

TEST_F(Clip, PlayingAnUnknownClipIsAnError) {
    animation.playAutomatically = false;
    object.setActive(true);
    animation.play("Chime");
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_TRUE(world.log().contains("Bell (Animation): has no clip \"Chime\""));
}

}  // namespace
