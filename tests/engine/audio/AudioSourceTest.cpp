/*
 * Plays short clips made in code through an AudioSource and follows them by stepping the world,
 * with the silent backend so that no sound device is needed. The tests start, pause, stop, copy or
 * deactivate a source, let a stretch of time go by and ask whether it still plays and where in the
 * clip it stands. Pitch cases reuse the same fixture with parameters, and one test runs without
 * the audio service installed.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// Turns seconds into whole frames, so 0.4 s is 24 steps. Rounding matters: plain truncation would
// lose a frame whenever the product falls just below a whole number.
void run(World& world, double seconds) {
    for (long i = std::lround(seconds * 60); i > 0; --i) world.step(kFrame);
}

// A silent world with a half-second clip "half" and a speaker that has not played yet.
class AudioSourceTest : public testing::Test {
protected:
    void SetUp() override {
        audio = &Audio::install(world, AudioBackend::Silent);
        // 500 samples at 1000 per second give the half second that the timings below rely on.
        audio->clips().add(AudioClip{"half", 1000, std::vector<std::int16_t>(500, 1000)});
        speaker = &world.create("Speaker");
        source = &speaker->addComponent<AudioSource>();
        // Named only after the component was added to an active object: playOnAwake is on by
        // default, but the source wakes without a clip and so stays silent.
        source->clip = "half";
    }
    World world;
    Audio* audio = nullptr;
    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, PlayRunsUntilTheClipEndsThenStops) {
    EXPECT_FALSE(source->isPlaying());
    source->play();
    EXPECT_TRUE(source->isPlaying());
    run(world, 0.4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->playbackTime(), 0.4, 1e-3);
    // Brings the total to 0.6 s, past the end of the clip. The playback time then reads 0 again,
    // not the clip's length.
    run(world, 0.2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playbackTime(), 0.0);
}

TEST_F(AudioSourceTest, PlayAgainStartsOverAndALoopWraps) {
    source->loop = true;
    source->play();
    // 1.2 s are two whole passes of 0.5 s and 0.2 s of a third, and the playback time counts
    // within the pass.
    run(world, 1.2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->playbackTime(), 0.2, 1e-3);
    source->play();
    EXPECT_EQ(source->playbackTime(), 0.0);
    // Turning the loop off lets the current pass finish.
    source->loop = false;
    run(world, 0.4);
    EXPECT_TRUE(source->isPlaying());
    run(world, 0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceUntilUnPause) {
    source->play();
    source->playOneShot("half");
    run(world, 0.2);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // A full second goes by, twice the clip's length, without moving the place. Afterwards 0.2 s
    // more make 0.4 s played, and the last 0.2 s go past the end.
    run(world, 1.0);
    EXPECT_NEAR(source->playbackTime(), 0.2, 1e-3);
    source->unPause();
    EXPECT_TRUE(source->isPlaying());
    run(world, 0.2);
    EXPECT_TRUE(source->isPlaying());
    run(world, 0.2);
    EXPECT_FALSE(source->isPlaying());  // clip and one-shot both ran out after 0.5 s of play
}

// A pause with nothing playing is not remembered; if it were, the one-shot started next would be
// held from the beginning.
TEST_F(AudioSourceTest, PauseOnASilentSourceDoesNothing) {
    source->pause();
    EXPECT_FALSE(source->isPaused());
    source->playOneShot("half");
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    source->play();
    source->playOneShot("half");
    source->playOneShot("half");
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    // Some frames after the stop, to see that no one-shot comes back when the world updates.
    run(world, 0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotSoundsOverTheClipAndFinishesOnItsOwn) {
    // 100 samples at 1000 per second last 0.1 s, so 0.15 s outlasts this sound but not the
    // half-second clip.
    audio->clips().add(AudioClip{"tenth", 1000, std::vector<std::int16_t>(100, 1000)});
    source->playOneShot("tenth");
    EXPECT_TRUE(source->isPlaying());
    // A one-shot leaves the source's own clip alone. The playback time below likewise belongs to
    // the clip: it reads 0.15 s, longer than the one-shot lasts.
    EXPECT_EQ(source->clip, "half");
    run(world, 0.15);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->play();
    source->playOneShot("tenth");
    run(world, 0.15);
    EXPECT_TRUE(source->isPlaying());  // the looping clip goes on after the one-shot ends
    EXPECT_NEAR(source->playbackTime(), 0.15, 1e-3);
}

TEST_F(AudioSourceTest, PlaysOnInRealTimeWhileTheGameIsPaused) {
    // Time scale 0 halts game time, yet the clip still runs out after 0.6 s of steps, as the sound
    // follows the unscaled step.
    world.time().setTimeScale(0);
    source->play();
    run(world, 0.6);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingStopsAndActivatingPlaysOnAwake) {
    source->play();
    speaker->setActive(false);
    EXPECT_FALSE(source->isPlaying());
    speaker->setActive(true);
    EXPECT_TRUE(source->isPlaying());  // playOnAwake is on by default

    source->playOnAwake = false;
    speaker->setActive(false);
    speaker->setActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ACopyStartsSilent) {
    // Set before copying, so the copy has it too and does not start by itself. A copy that played
    // would then have to have taken over the running state.
    source->playOnAwake = false;
    source->play();
    auto* copy = world.instantiate(*speaker).getComponent<AudioSource>();
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_EQ(copy->clip, "half");
    copy->play();
    source->stop();
    EXPECT_TRUE(copy->isPlaying());
}

TEST_F(AudioSourceTest, UnknownClipIsLoggedOnceAndPlaysNothing) {
    source->clip = "nope";
    source->play();
    source->play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(
        world.log().count("audio clip \"nope\": no file (no clip folder) and no built-in sound of that name"),
        1u);
    source->clip = "";
    source->play();  // no clip set: silence, nothing logged
    EXPECT_FALSE(source->isPlaying());
    // Still one error after three plays: the unknown name was reported once and the empty one not
    // at all.
    EXPECT_EQ(world.log().errorCount(), 1u);
}

// With no service installed the source still finds the built-in sounds and keeps time; three
// frames are enough to outlast this one.
TEST(AudioSourceWithoutService, PlaysBuiltInClips) {
    World world;
    auto& source = world.create("Speaker").addComponent<AudioSource>();
    source.clip = "click";  // 0.03 s
    source.play();
    EXPECT_TRUE(source.isPlaying());
    run(world, 0.05);
    EXPECT_FALSE(source.isPlaying());
}

// ---- Pitch: a clip of d seconds at pitch p plays for d / |p| s (|p| capped at 3) ----

struct PitchCase {
    float pitch;
    // Expected length in seconds for the half-second clip, 0.5 / |pitch| with the cap applied.
    double lasts;
};

class AudioSourcePitchTest : public AudioSourceTest, public testing::WithParamInterface<PitchCase> {};

TEST_P(AudioSourcePitchTest, PitchSetsHowLongTheClipLasts) {
    source->pitch = GetParam().pitch;
    source->play();
    run(world, GetParam().lasts * 0.8);
    EXPECT_TRUE(source->isPlaying());
    run(world, GetParam().lasts * 0.4);
    EXPECT_FALSE(source->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Rates, AudioSourcePitchTest,
                         testing::Values(PitchCase{1, 0.5}, PitchCase{2, 0.25}, PitchCase{0.5f, 1.0},
                                         PitchCase{-2, 0.25}, PitchCase{10, 0.5 / 3}));

// A pitch of 0 does not count as stopped: the source reports that it plays, but its place never
// moves and the clip never ends.
TEST_F(AudioSourceTest, PitchZeroHoldsTheClip) {
    source->pitch = 0;
    source->play();
    run(world, 2.0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->playbackTime(), 0.0);
}
