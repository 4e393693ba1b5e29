// Copies of playing animations and timelines (a template instantiated from a running object)
// start from their scene data; the originals play on, also after the copies are gone.

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/StepFrames.h"

using namespace engine;
using testsupport::stepFrames;

TEST(LiveCopy, ACopiedAnimationStartsItsDefaultClipAndTheOriginalPlaysOn) {
    World world;
    GameObject& bell = world.create("Bell");
    // Kept inactive while the clips are filled in, so that the component finds "Swing" when
    // activation wakes it. Nothing here calls play.
    bell.setActive(false);
    Animation& original = bell.addComponent<Animation>();
    AnimationClip swing;
    swing.name = "Swing";
    swing.length = 2;
    original.clips = {swing};
    bell.setActive(true);
    stepFrames(world, 60);
    // 60 frames are one second, the middle of the two-second clip; the 30 more below bring it to
    // 1.5 s, still short of the end.
    ASSERT_NEAR(original.clipTime(), 1, 0.02f);

    GameObject& copyObject = world.instantiate(bell);
    Animation& copy = *copyObject.getComponent<Animation>();
    EXPECT_TRUE(copy.isPlaying("Swing"));
    EXPECT_EQ(copy.clipTime(), 0);
    world.destroy(copyObject);
    stepFrames(world, 30);

    EXPECT_TRUE(original.isPlaying("Swing"));
    EXPECT_NEAR(original.clipTime(), 1.5f, 0.02f);
}

TEST(LiveCopy, ACopiedTimelineStandsStillAndTheOriginalRunsToItsEnd) {
    World world;
    GameObject& scene = world.create("CutScene");
    PlayableDirector& original = scene.addComponent<PlayableDirector>();
    // The copy takes its settings from the scene data, so this also keeps the copy from starting
    // by itself.
    original.playOnAwake = false;
    original.duration = 1;
    int stops = 0;
    original.addStoppedListener([&] { ++stops; });
    original.play();
    stepFrames(world, 30);

    GameObject& copyObject = world.instantiate(scene);
    PlayableDirector& copy = *copyObject.getComponent<PlayableDirector>();
    EXPECT_EQ(copy.state(), DirectorState::Stopped);
    EXPECT_EQ(copy.currentTime(), 0);
    // Stopping and then destroying the copy are the two moments that could wrongly reach the
    // original's listener, so the count is checked after both.
    copy.stop();
    world.destroy(copyObject);
    EXPECT_EQ(stops, 0);  // the copy has no listeners of the original's

    EXPECT_TRUE(original.isPlaying());
    // 61 frames in all, one more than the second the timeline lasts, so rounding in the summed
    // time cannot leave it just short of its end.
    stepFrames(world, 31);
    EXPECT_EQ(original.state(), DirectorState::Stopped);
    EXPECT_EQ(stops, 1);
}
