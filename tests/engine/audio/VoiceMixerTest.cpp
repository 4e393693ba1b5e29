/*
 * Starts voices on short clips, pulls frames out of a VoiceMixer with mix(), and checks the
 * samples produced or the number of voices left. A voice moves on by the frames asked for, so
 * successive mix() calls in a test add up and place it exactly. The caller picks the id, and
 * update() and stop() use that id to reach the voice again.
 */
#include "engine/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace engine;

namespace {

// Ten samples at 100 Hz, mixed at 100 Hz: one clip sample per output frame at rate 1.
constexpr int kRate = 100;

// Each sample has the same level, so the expected output doesn't depend on where in the clip a
// voice stands.
std::shared_ptr<const AudioClip> steadyClip(std::int16_t level = 16384) {
    return std::make_shared<const AudioClip>(
        AudioClip{"steady", kRate, std::vector<std::int16_t>(10, level)});
}

std::vector<std::int16_t> mix(VoiceMixer& mixer, int frames, int channels = 1) {
    // Filled with -1 so that a frame the mixer failed to write cannot pass for silence.
    std::vector<std::int16_t> out(std::size_t(frames * channels), -1);
    mixer.mix(out.data(), frames, channels, kRate);
    return out;
}

}  // namespace

TEST(VoiceMixer, GainAndMasterVolumeScaleEveryChannel) {
    struct Case {
        float gain, master;
        int expected;
    };
    const Case cases[] = {{1, 1, 16384}, {0.5f, 1, 8192}, {1, 0.5f, 8192}, {0, 1, 0}, {1, 0, 0}};
    for (const Case& c : cases) {
        VoiceMixer mixer;
        mixer.setMasterVolume(c.master);
        mixer.start(1, steadyClip(), {c.gain, 1, false, false});
        for (auto s : mix(mixer, 4, 2))
            EXPECT_NEAR(s, c.expected, 2) << "gain " << c.gain << " master " << c.master;
    }
}

TEST(VoiceMixer, RateSetsWhenAVoiceRunsOut) {
    struct Case {
        float rate;
        int lastsFrames;
    };
    for (const Case c : {Case{1, 10}, Case{2, 5}, Case{0.5f, 20}}) {
        VoiceMixer mixer;
        mixer.start(1, steadyClip(), {1, c.rate, false, false});
        // Stops one frame short of the end: at rate 2 the ten samples last 5 frames, so the voice
        // must survive 4 and be gone after the fifth.
        mix(mixer, c.lastsFrames - 1);
        EXPECT_EQ(mixer.voiceCount(), 1u) << "rate " << c.rate;
        mix(mixer, 1);
        EXPECT_EQ(mixer.voiceCount(), 0u) << "rate " << c.rate;
    }
}

TEST(VoiceMixer, SlowRateInterpolatesBetweenSamples) {
    auto ramp = std::make_shared<AudioClip>(AudioClip{"ramp", kRate, std::vector<std::int16_t>(10)});
    std::iota(ramp->samples.begin(), ramp->samples.end(), 0);
    for (auto& s : ramp->samples) s = std::int16_t(s * 1000);
    VoiceMixer mixer;
    // Half a sample per frame: frame 1 stands midway between samples 0 and 1000 and so gives 500.
    mixer.start(1, ramp, {1, 0.5f, false, false});
    const auto out = mix(mixer, 5);
    const int expected[] = {0, 500, 1000, 1500, 2000};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(out[i], expected[i], 2) << i;
}

TEST(VoiceMixer, LoopingVoiceWrapsAndEndsOnlyWhenStopped) {
    VoiceMixer mixer;
    mixer.start(7, steadyClip(), {1, 1.5f, true, false});
    // 35 frames at 1.5 cover 52.5 samples, several passes of the clip. Frame 13 falls at 19.5,
    // between the last sample and the first, where blending with silence would show as a dip.
    for (auto s : mix(mixer, 35)) EXPECT_NEAR(s, 16384, 2);
    EXPECT_EQ(mixer.voiceCount(), 1u);
    mixer.stop(7);
    for (auto s : mix(mixer, 3)) EXPECT_EQ(s, 0);
}

TEST(VoiceMixer, PausedOrStillVoiceIsSilentAndKeepsItsPlace) {
    // The two ways to hold a voice: the paused flag, and a rate of 0.
    for (const VoiceSettings held : {VoiceSettings{1, 1, false, true}, VoiceSettings{1, 0, false, false}}) {
        VoiceMixer mixer;
        mixer.start(1, steadyClip(), {1, 1, false, false});
        mix(mixer, 4);
        mixer.update(1, held);
        for (auto s : mix(mixer, 50)) EXPECT_EQ(s, 0);
        mixer.update(1, {1, 1, false, false});
        mix(mixer, 5);
        EXPECT_EQ(mixer.voiceCount(), 1u);
        mix(mixer, 1);
        EXPECT_EQ(mixer.voiceCount(), 0u);  // 4 + 6 frames: the whole clip, once
    }
}

TEST(VoiceMixer, LoudSumsClipInsteadOfWrappingAround) {
    VoiceMixer mixer;
    mixer.start(1, steadyClip(30000), {1, 1, false, false});
    mixer.start(2, steadyClip(30000), {1, 1, false, false});
    // The sum of 60000 is held at the 16-bit maximum; wrapped around it would come out as -5536.
    for (auto s : mix(mixer, 3)) EXPECT_EQ(s, 32767);
}

TEST(VoiceMixer, StartingAnIdAgainReplacesItsVoice) {
    VoiceMixer mixer;
    mixer.start(1, steadyClip(1000), {1, 1, false, false});
    mixer.start(1, steadyClip(2000), {1, 1, false, false});
    EXPECT_EQ(mixer.voiceCount(), 1u);
    // A first voice still playing would make this 3000.
    EXPECT_NEAR(mix(mixer, 1)[0], 2000, 2);
}
