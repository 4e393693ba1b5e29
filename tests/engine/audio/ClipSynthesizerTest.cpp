/*
 * Checks the built-in sounds by measuring their samples instead of comparing them with stored
 * waveforms. Two helpers reduce a clip to its loudest sample and its largest jump between
 * neighbours, and the tests set limits on these. Only the first test checks that a clip exists;
 * the others dereference it directly.
 */
#include "engine/audio/ClipSynthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {
int peak(const AudioClip& clip) {
    int p = 0;
    for (auto s : clip.samples) p = std::max(p, std::abs(int(s)));
    return p;
}
// Samples 0, 5, -3 give 8; fewer than two give 0.
int largestStep(const AudioClip& clip) {
    int step = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i)
        step = std::max(step, std::abs(clip.samples[i] - clip.samples[i - 1]));
    return step;
}
}  // namespace

TEST(ClipSynthesizer, EveryBuiltInSoundExistsAndIsAudible) {
    const std::vector<std::string> expected{"horn", "brake", "click", "coin", "music", "barrier", "crash"};
    EXPECT_EQ(synthesizedClipNames(), expected);
    for (const auto& name : synthesizedClipNames()) {
        const auto clip = synthesizeClip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->duration(), 0.01) << name;
        EXPECT_LE(clip->duration(), 5.0) << name;
        EXPECT_GT(peak(*clip), 32767 / 4) << name;
    }
    EXPECT_FALSE(synthesizeClip("whistle"));
}

TEST(ClipSynthesizer, SameNameGivesTheSameSamples) {
    for (const auto& name : synthesizedClipNames())
        EXPECT_EQ(synthesizeClip(name)->samples, synthesizeClip(name)->samples) << name;
}

TEST(ClipSynthesizer, LoopingSoundsJoinWithoutAJump) {
    for (const char* name : {"horn", "music"}) {
        const auto clip = synthesizeClip(name);
        // When a clip loops, its first sample follows its last, so that jump may be no larger than
        // one already inside the clip.
        const int seam = std::abs(clip->samples.back() - clip->samples.front());
        EXPECT_LE(seam, largestStep(*clip)) << name;
    }
}

TEST(ClipSynthesizer, OneShotsEndInSilence) {
    for (const char* name : {"brake", "click", "coin"}) {
        const auto clip = synthesizeClip(name);
        EXPECT_LT(std::abs(int(clip->samples.back())), 200) << name;
    }
}
