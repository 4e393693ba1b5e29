/*
 * Checks what the audio service asks of its output: when it opens the device, which voices it
 * starts, updates and stops, and what happens when no device can be had. A recording output stands
 * in for the real one and writes each request into a state held by the fixture, where the tests
 * read it after driving a source. The last two tests use the real mixer backend, steered by an
 * environment variable that chooses SDL's audio driver.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// Remembers what the service asked of it.
struct RecordingOutput final : AudioOutput {
    // Kept apart from the output because the service takes ownership of the output itself; the
    // tests read and change this part directly.
    struct State {
        int opens = 0;
        bool openFails = false;
        // Starts at a value no clamped volume can have, so a test can tell that the volume was
        // really handed over.
        float master = -1;
        std::map<VoiceId, VoiceSettings> voices;
        int stops = 0;
    };
    explicit RecordingOutput(State& s) : state(s) {}
    bool open(std::string& why) override {
        ++state.opens;
        if (state.openFails) why = "no device here";
        return !state.openFails;
    }
    void start(VoiceId id, std::shared_ptr<const AudioClip>, const VoiceSettings& s) override {
        state.voices[id] = s;
    }
    // at throws for an unknown id, so an update for a voice that never started or has already
    // ended fails the test instead of quietly adding one.
    void update(VoiceId id, const VoiceSettings& s) override { state.voices.at(id) = s; }
    // erase returns 0 or 1, so only the end of a voice that was really sounding is counted.
    void stop(VoiceId id) override { state.stops += int(state.voices.erase(id)); }
    void setMasterVolume(float volume) override { state.master = volume; }
    State& state;
};

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        // Built by hand instead of with Audio::install, so that the recording output can be passed
        // in. The world owns the service, and the separate addSystem call makes it run with every
        // step.
        audio = &world.own(std::make_unique<Audio>(world, std::make_unique<RecordingOutput>(output), ""));
        world.addSystem(*audio);
        audio->clips().add(AudioClip{"half", 1000, std::vector<std::int16_t>(500, 1000)});
        speaker = &world.create("Speaker");
        source = &speaker->addComponent<AudioSource>();
        source->clip = "half";
    }
    // For tests with exactly one sound going. A wrong count is only noted and the code goes on, so
    // a voice must have been started before the call.
    const VoiceSettings& onlyVoice() const {
        EXPECT_EQ(output.voices.size(), 1u);
        return output.voices.begin()->second;
    }
    // Declared before the world so that it is destroyed after it: the world owns the service,
    // whose output holds a reference to this.
    RecordingOutput::State output;
    World world;
    Audio* audio = nullptr;
    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;
};

}  // namespace

TEST(AudioMasterVolume, IsClampedToZeroToOne) {
    struct Case {
        float set, reads;
    };
    // NaN is listed because it fails every comparison, so a clamp written without thought for it
    // could let it through; it must read as 0.
    const Case cases[] = {{-0.5f, 0}, {0, 0}, {0.4f, 0.4f},
                          {1, 1},     {3, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    World world;
    Audio& audio = Audio::install(world, AudioBackend::Silent);
    EXPECT_EQ(audio.masterVolume(), 1.0f);
    for (const Case& c : cases) {
        audio.setMasterVolume(c.set);
        EXPECT_EQ(audio.masterVolume(), c.reads) << "set " << c.set;
    }
    EXPECT_EQ(world.service<Audio>(), &audio);
}

TEST_F(AudioTest, DeviceOpensAtTheFirstSoundAndTakesTheMasterVolume) {
    audio->setMasterVolume(0.3f);
    // A frame without any sound must not open the device.
    world.step(kFrame);
    EXPECT_EQ(output.opens, 0);
    source->play();
    // A second sound uses the open device, so the count stays at 1 while the voices become two.
    source->playOneShot("half");
    EXPECT_EQ(output.opens, 1);
    EXPECT_FLOAT_EQ(output.master, 0.3f);
    // Once the device is open a new volume reaches it within the call, without waiting for a
    // frame.
    audio->setMasterVolume(0.8f);
    EXPECT_FLOAT_EQ(output.master, 0.8f);
    EXPECT_EQ(output.voices.size(), 2u);
}

TEST_F(AudioTest, VoiceFollowsItsSourceEveryFrame) {
    source->loop = true;
    source->play();
    EXPECT_TRUE(onlyVoice().loop);
    source->volume = 0.5f;
    source->pitch = 2;
    // Changes to the source's fields reach its voice with the next step, which is why each group
    // of changes is followed by one.
    world.step(kFrame);
    EXPECT_FLOAT_EQ(onlyVoice().gain, 0.5f);
    EXPECT_FLOAT_EQ(onlyVoice().rate, 2.0f);
    source->mute = true;
    source->pause();
    world.step(kFrame);
    // Muting turns the gain to 0 but keeps the voice, so the sound is still there when mute is
    // taken back.
    EXPECT_EQ(onlyVoice().gain, 0.0f);
    EXPECT_TRUE(onlyVoice().paused);
    source->mute = false;
    source->volume = 7;  // out of range from code: heard at full volume
    source->unPause();
    world.step(kFrame);
    EXPECT_FLOAT_EQ(onlyVoice().gain, 1.0f);
    EXPECT_FALSE(onlyVoice().paused);
}

// The loop flag of a source applies to its clip only. A one-shot that took it over would never
// end.
TEST_F(AudioTest, OneShotVoiceNeverLoops) {
    source->loop = true;
    source->playOneShot("half");
    world.step(kFrame);
    EXPECT_FALSE(onlyVoice().loop);
}

// The ways a sound can end; each must stop its voice exactly once.
enum class Ending { Stopped, RanOut, Deactivated, Destroyed };

class AudioVoiceEndingTest : public AudioTest, public testing::WithParamInterface<Ending> {};

TEST_P(AudioVoiceEndingTest, VoiceEndsWithItsSound) {
    source->play();
    ASSERT_EQ(output.voices.size(), 1u);
    switch (GetParam()) {
        case Ending::Stopped:
            source->stop();
            break;
        case Ending::RanOut:
            // 40 frames are 0.67 s, enough for the half-second clip to run out.
            for (int i = 0; i < 40; ++i) world.step(kFrame);
            break;
        case Ending::Deactivated:
            speaker->setActive(false);
            break;
        case Ending::Destroyed:
            world.destroy(*speaker);
            // Destroying gets a frame to take effect before the check, while stopping and
            // deactivating must end the voice within the call.
            world.step(kFrame);
            break;
    }
    EXPECT_TRUE(output.voices.empty());
    EXPECT_EQ(output.stops, 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, AudioVoiceEndingTest,
                         testing::Values(Ending::Stopped, Ending::RanOut, Ending::Deactivated,
                                         Ending::Destroyed));

TEST_F(AudioTest, DeviceThatFailsToOpenIsLoggedOnceAndTheGamePlaysSilently) {
    output.openFails = true;
    source->play();
    source->playOneShot("half");
    EXPECT_EQ(world.log().count("audio: no sound device (no device here); playing silently"), 1u);
    // The second sound does not try the device again: after the first failure the service changes
    // to the silent backend and stays there.
    EXPECT_EQ(output.opens, 1);
    EXPECT_EQ(audio->backend(), AudioBackend::Silent);
    EXPECT_TRUE(source->isPlaying());
    // Without a device the source still keeps time, so the clip ends after its half second as
    // usual.
    for (int i = 0; i < 40; ++i) world.step(kFrame);
    EXPECT_FALSE(source->isPlaying());
}

// ---- The SDL2_mixer backend, on SDL's own stand-in drivers ----

namespace {
// Selects SDL's audio driver for one test and clears the choice again, so that it does not leak
// into the next. Must be declared before the service is installed, because SDL reads the variable
// when it starts its audio.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};
}  // namespace

TEST(AudioMixerBackend, PlaysThroughAWorkingDevice) {
    AudioDriver driver("dummy");
    World world;
    Audio& audio = Audio::install(world, AudioBackend::Mixer);
    auto& source = world.create("Speaker").addComponent<AudioSource>();
    source.clip = "coin";
    source.play();
    EXPECT_EQ(audio.backend(), AudioBackend::Mixer);
    // An empty log shows that the device really opened, since falling back to silence writes a
    // warning.
    EXPECT_EQ(world.log().lines().size(), 0u);
    for (int i = 0; i < 30; ++i) world.step(kFrame);
    EXPECT_FALSE(source.isPlaying());  // the 0.4 s coin ended
}

TEST(AudioMixerBackend, FallsBackToSilentWithoutADevice) {
    AudioDriver driver("trackside-no-such-driver");
    World world;
    Audio& audio = Audio::install(world, AudioBackend::Mixer);
    auto& source = world.create("Speaker").addComponent<AudioSource>();
    source.clip = "horn";
    source.loop = true;
    source.play();
    // Played twice to show that the failed device is reported once, not with each sound.
    source.play();
    EXPECT_EQ(audio.backend(), AudioBackend::Silent);
    ASSERT_EQ(world.log().lines().size(), 1u);
    EXPECT_EQ(world.log().lines()[0].level, LogLevel::Warning);
    // rfind from position 0 tests for a prefix. The reason in the brackets is left open, as its
    // wording is not fixed here.
    EXPECT_EQ(world.log().lines()[0].text.rfind("audio: no sound device (", 0), 0u);
    // 1.5 s later the loop is still going, though nobody can hear it.
    for (int i = 0; i < 90; ++i) world.step(kFrame);
    EXPECT_TRUE(source.isPlaying());
}
