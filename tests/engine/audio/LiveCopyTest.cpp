// A copy of a playing source (a template instantiated from a running object) starts silent, and
// destroying it does not end the original's sound.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/StepFrames.h"

using namespace engine;
using testsupport::stepFrames;

TEST(AudioSourceCopy, ACopyOfAPlayingSourceStartsSilentAndTheOriginalPlaysOn) {
    World world;
    Audio::install(world, AudioBackend::Silent)
        .clips()
        .add(AudioClip{"long", 1000, std::vector<std::int16_t>(2000, 1000)});
    GameObject& speaker = world.create("Speaker");
    AudioSource& original = speaker.addComponent<AudioSource>();
    original.clip = "long";
    original.playOnAwake = false;
    original.play();
    original.playOneShot("long");
    stepFrames(world, 30);

    GameObject& copyObject = world.instantiate(speaker);
    AudioSource& copy = *copyObject.getComponent<AudioSource>();
    EXPECT_EQ(copy.clip, "long");
    EXPECT_FALSE(copy.isPlaying());
    world.destroy(copyObject);
    stepFrames(world, 30);

    EXPECT_TRUE(original.isPlaying());
    EXPECT_NEAR(original.playbackTime(), 1.0, 1e-3);
}
