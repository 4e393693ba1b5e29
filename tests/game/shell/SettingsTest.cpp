/*
 * Checks a settings panel whose two buttons and two sliders work around a single master volume.
 * The first frame fills the sliders from the store and picks the button pictures from the current
 * volume. After that a button changes only the volume, while a moved slider calls
 * UpdateAudioSettings, which stores both values and applies the music one.
 */
#include "game/shell/Settings.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/settings/MemorySettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/shell/StoredKeys.h"
#include "support/StepFrames.h"

namespace {

using testsupport::stepFrames;
namespace keys = game::keys;

class SettingsPanel : public testing::Test {
protected:
    void SetUp() override {
        world.setService<engine::SettingsStore>(&store);
        audio = &engine::Audio::install(world, engine::AudioBackend::Silent);
        auto& panel = world.create("Settings");
        settings = &panel.addComponent<game::Settings>();
        // Index 0 holds the off picture and index 1 the on picture, for both buttons.
        settings->SoundSprites = {"sound_off", "sound_on"};
        settings->MusicSprites = {"music_off", "music_on"};
        settings->SoundButn = &panel.addChild("Sound").addComponent<engine::Image>();
        settings->MusicButton = &panel.addChild("Music").addComponent<engine::Image>();
        settings->MusicSlider = &panel.addChild("MusicSlider").addComponent<engine::Slider>();
        settings->SoundSlider = &panel.addChild("SoundSlider").addComponent<engine::Slider>();
        // Wired as the scene wires it: either slider stores both.
        for (auto* slider : {settings->MusicSlider.get(), settings->SoundSlider.get()})
            slider->onValueChanged = {{settings, "UpdateAudioSettings", {}}};
    }

    // Declared before the world, which keeps a pointer to it, so it is destroyed last.
    engine::MemorySettings store;
    engine::World world;
    engine::Audio* audio = nullptr;
    game::Settings* settings = nullptr;
};

TEST_F(SettingsPanel, AFreshInstallStartsAtFullVolumeWithBothButtonsOn) {
    stepFrames(world, 1);
    // Nothing was written beforehand, so these values are defaults that the panel stored itself.
    EXPECT_EQ(store.getFloat(keys::Music), 1.0f);
    EXPECT_EQ(store.getFloat(keys::Sound), 1.0f);
    EXPECT_EQ(settings->MusicSlider->value(), 1.0f);
    EXPECT_EQ(settings->SoundButn->sprite, "sound_on");
    EXPECT_EQ(settings->MusicButton->sprite, "music_on");
}

TEST_F(SettingsPanel, AMutedGameOpensWithBothButtonsOffAndTheSlidersRestored) {
    store.setFloat(keys::Music, 0.7f);
    store.setFloat(keys::Sound, 0.4f);
    // Muting lives in the volume and not in the store: the buttons must follow this 0, while the
    // sliders still take 0.7 and 0.4.
    audio->setMasterVolume(0);
    stepFrames(world, 1);
    EXPECT_FLOAT_EQ(settings->MusicSlider->value(), 0.7f);
    EXPECT_FLOAT_EQ(settings->SoundSlider->value(), 0.4f);
    EXPECT_EQ(settings->SoundButn->sprite, "sound_off");
    EXPECT_EQ(settings->MusicButton->sprite, "music_off");
    // Had the restored sliders gone through UpdateAudioSettings as a player's move does, the
    // volume would now be 0.7.
    EXPECT_EQ(audio->masterVolume(), 0.0f) << "restoring the sliders must not unmute";
}

TEST_F(SettingsPanel, BothButtonsToggleTheOneMasterVolumeAndStoreNothing) {
    stepFrames(world, 1);
    // Mute1 belongs to the music button and Mute to the sound button, yet both flip the same
    // value: 1 to 0 here, then back to 1.
    settings->Mute1();
    EXPECT_EQ(audio->masterVolume(), 0.0f);
    EXPECT_EQ(settings->MusicButton->sprite, "music_off");
    settings->Mute();
    EXPECT_EQ(audio->masterVolume(), 1.0f) << "the sound button unmutes what the music button muted";
    EXPECT_EQ(settings->SoundButn->sprite, "sound_on");
    EXPECT_EQ(store.getFloat(keys::Music), 1.0f);
}

TEST_F(SettingsPanel, MovingASliderStoresBothAndTheMusicValueBecomesTheVolume) {
    stepFrames(world, 1);
    // The first move stores 0.25 for sound, the second 0.5 for music. The volume ends at 0.5, so
    // it follows the music slider and not the sound one.
    settings->SoundSlider->setValue(0.25f);
    settings->MusicSlider->setValue(0.5f);
    EXPECT_EQ(store.getFloat(keys::Sound), 0.25f);
    EXPECT_EQ(store.getFloat(keys::Music), 0.5f);
    EXPECT_EQ(audio->masterVolume(), 0.5f);
}

}  // namespace
