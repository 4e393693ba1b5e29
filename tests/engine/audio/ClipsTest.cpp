/*
 * Checks where a clip comes from when it is asked for by name: one added in code, a WAV file in
 * the clip folder, or a built-in sound. Each test gets an empty folder and a log of its own,
 * writes the files it needs, then looks names up and compares both the clip and the messages. The
 * last test goes through a whole world instead, to see that the clips a scene names are loaded
 * when the scene is taken in.
 */
#include "engine/audio/Clips.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynthesizer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Writes the low byte first, as WAV requires, whatever the machine's own byte order: 0x1234 in two
// bytes becomes 34 12.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xff));
}

// A PCM WAV file of `frames` frames, every sample at half scale.
void writeWav(const fs::path& file, int bits, int channels, int rate, int frames) {
    const int bytesPerSample = bits / 8;
    const std::uint32_t dataBytes = std::uint32_t(frames * channels * bytesPerSample);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, then the samples.
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    // Length of the format fields that follow, up to and including the bits per sample.
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, std::uint32_t(channels), 2);
    put(out, std::uint32_t(rate), 4);
    put(out, std::uint32_t(rate * channels * bytesPerSample), 4);
    put(out, std::uint32_t(channels * bytesPerSample), 2);
    put(out, std::uint32_t(bits), 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    // 8-bit WAV samples are unsigned around 128, so half scale is 128 + 64 = 192; 16-bit ones are
    // signed, where it is 16384.
    for (int i = 0; i < frames * channels; ++i) put(out, bits == 8 ? 192u : 16384u, bytesPerSample);
}

class ClipsTest : public testing::Test {
protected:
    void SetUp() override {
        // The random number keeps test runs that happen at the same time out of each other's
        // folder, which TearDown deletes with everything in it.
        folder = fs::temp_directory_path() / ("trackside-clips-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
    Log log;
};

}  // namespace

TEST_F(ClipsTest, WavFilesOfCommonFormatsBecomeMonoClips) {
    struct Case {
        int bits, channels, rate, frames;
    };
    const Case cases[] = {
        {16, 1, 22050, 2205}, {16, 2, 44100, 11025}, {8, 1, 8000, 4000}, {8, 2, 11025, 1103}};
    Clips clips(folder);
    for (const Case& c : cases) {
        // A different name for each format, so no case can be answered with a clip loaded for
        // another.
        const std::string name = "tone" + std::to_string(c.bits) + "x" + std::to_string(c.channels);
        writeWav(folder / (name + ".wav"), c.bits, c.channels, c.rate, c.frames);
        const auto clip = clips.get(name, log);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->sampleRate, c.rate) << name;
        // One sample per frame, so a stereo file must not give twice as many.
        EXPECT_EQ(clip->samples.size(), std::size_t(c.frames)) << name;
        // Both channels are at half scale, so mixing to mono must keep 16384 rather than add them
        // up to 32768. From 8 bits, (192 - 128) * 256 gives the same value; the tolerance leaves
        // room for other scalings.
        EXPECT_NEAR(clip->samples[c.frames / 2], 16384, 200) << name;
    }
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(ClipsTest, FileInTheFolderIsPreferredToTheBuiltInSound) {
    writeWav(folder / "horn.wav", 16, 1, 8000, 800);
    Clips clips(folder);
    // 800 frames at 8000 per second are 0.1 s, which tells the file from the built-in horn.
    EXPECT_DOUBLE_EQ(clips.get("horn", log)->duration(), 0.1);
    EXPECT_DOUBLE_EQ(clips.get("coin", log)->duration(), synthesizeClip("coin")->duration());
    EXPECT_EQ(clips.get("horn", log), clips.get("horn", log));  // loaded once
}

TEST_F(ClipsTest, UnreadableFileIsLoggedWithItsPathAndTheBuiltInSoundStandsIn) {
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before it is looked up.
    std::ofstream(folder / "horn.wav") << "not a wave";
    std::ofstream(folder / "ding.wav") << "not a wave either";
    Clips clips(folder);
    const auto horn = clips.get("horn", log);
    ASSERT_TRUE(horn);
    EXPECT_EQ(horn->samples, synthesizeClip("horn")->samples);
    // This name has no built-in sound to fall back on, so nothing comes back. Both failures are
    // logged all the same.
    EXPECT_FALSE(clips.get("ding", log));
    ASSERT_EQ(log.errorCount(), 2u);
    // Only the start of the message is compared; the reason after the colon is left open.
    const std::string prefix = "audio clip \"horn\": cannot read " + (folder / "horn.wav").string() + ": ";
    EXPECT_EQ(log.texts()[0].rfind(prefix, 0), 0u) << log.texts()[0];
    EXPECT_NE(log.texts()[1].find((folder / "ding.wav").string()), std::string::npos) << log.texts()[1];
}

// The failed lookup is remembered: the second request gives nothing again but adds no line.
TEST_F(ClipsTest, MissingClipIsLoggedOnce) {
    Clips clips(folder);
    EXPECT_FALSE(clips.get("whistle", log));
    EXPECT_FALSE(clips.get("whistle", log));
    EXPECT_EQ(log.count("audio clip \"whistle\": no file " + (folder / "whistle.wav").string() +
                        " and no built-in sound of that name"),
              1u);
}

TEST_F(ClipsTest, NamesThatLeaveTheFolderAreRefused) {
    // This file lies one level above the folder used below, so "../inside" would find a real clip.
    // The name itself has to be refused, not merely turn out to be missing.
    writeWav(folder / "inside.wav", 16, 1, 8000, 80);
    Clips clips(folder / "sub");
    for (const char* name : {"../inside", "/etc/passwd", "", "a\\b"}) {
        EXPECT_FALSE(clips.get(name, log)) << name;
        EXPECT_TRUE(log.contains("audio clip \"" + std::string(name) +
                                 "\": not a clip name (a file name below the clip folder, without .wav)"))
            << name;
    }
}

TEST_F(ClipsTest, ClipAddedInCodeReplacesAnyOther) {
    Clips clips(folder);
    // Looked up once before, so that adding must replace a clip already in use and not just fill
    // an empty place.
    ASSERT_TRUE(clips.get("click", log));
    clips.add(AudioClip{"click", 100, {1, 2, 3}});
    EXPECT_EQ(clips.get("click", log)->samples, (std::vector<std::int16_t>{1, 2, 3}));
}

// What a scene's sources name is in hand when the scene has loaded: the file may even go away
// before the first frame plays it. A name that gives nothing is still logged when it is played,
// not at the load.
TEST_F(ClipsTest, AClipASceneNamesIsReadyBeforeTheFirstFrame) {
    writeWav(folder / "chime.wav", 16, 1, 8000, 800);
    World world;
    Audio& audio = Audio::install(world, AudioBackend::Silent, folder);
    auto scene = std::make_unique<GameObject>("Station");
    auto& chime = scene->addComponent<AudioSource>();
    chime.clip = "chime";
    // Off for both sources: playing on waking would log the unknown name at once and spoil the
    // check that loading is silent.
    chime.playOnAwake = false;
    auto& bell = scene->addChild("Bell").addComponent<AudioSource>();
    bell.clip = "nosuch";
    bell.playOnAwake = false;
    // The named clips are read within this call; the file is removed right after it, so a later
    // read would find nothing.
    world.adopt(std::move(scene));
    fs::remove(folder / "chime.wav");
    EXPECT_TRUE(world.log().lines().empty());

    chime.play();
    bell.play();
    world.step(1.0f / 60);
    const auto clip = audio.clip("chime");
    ASSERT_TRUE(clip);
    // 800 samples are those of the deleted file, which shows that the clip was kept in memory.
    EXPECT_EQ(clip->samples.size(), 800u);
    EXPECT_TRUE(chime.isPlaying());
    EXPECT_FALSE(bell.isPlaying());
    // The single line comes from playing the bell. The chime found its clip and logged nothing.
    ASSERT_EQ(world.log().lines().size(), 1u);
    EXPECT_NE(world.log().lines()[0].text.find("\"nosuch\""), std::string::npos);
}
