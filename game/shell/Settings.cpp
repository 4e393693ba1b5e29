/*
 * Keeps the sliders, the stored volumes and the master volume together. start() writes missing
 * defaults before it reads them, sets the sliders from the store and takes both button pictures
 * from the current master volume. The two mute buttons share toggle(), which changes the master
 * volume alone, so the stored values and the sliders stay as they were. UpdateAudioSettings()
 * stores the sliders and makes the music value the master volume.
 */
#include "game/shell/Settings.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/shell/StoredKeys.h"

namespace game {

namespace {
// An unset button, or a list too short for the wanted look, leaves the picture unchanged.
void showLook(const engine::Ref<engine::Image>& button, const std::vector<std::string>& sprites, bool on) {
    const std::size_t look = on ? 1 : 0;
    if (button && look < sprites.size()) button->sprite = sprites[look];
}
}  // namespace

void Settings::start() {
    engine::SettingsStore& store = storeOf(*this);
    writeAudioDefaults(store);
    // Without notifying: restoring the sliders must not change the volume the player muted.
    if (MusicSlider) MusicSlider->setValueWithoutNotify(store.getFloat(keys::Music));
    if (SoundSlider) SoundSlider->setValueWithoutNotify(store.getFloat(keys::Sound));
    // Any volume other than 0 counts as on, so 0.3 shows the on look too.
    const bool on = require<engine::Audio>().masterVolume() != 0;
    showLook(SoundButn, SoundSprites, on);
    showLook(MusicButton, MusicSprites, on);
}

void Settings::Mute() {
    toggle(SoundButn, SoundSprites);
}

void Settings::Mute1() {
    toggle(MusicButton, MusicSprites);
}

void Settings::toggle(const engine::Ref<engine::Image>& button, const std::vector<std::string>& sprites) {
    auto& audio = require<engine::Audio>();
    // The new state is the opposite of what is heard now: from 0.4 a press gives 0, and the next
    // press gives 1.
    const bool on = audio.masterVolume() == 0;
    audio.setMasterVolume(on ? 1 : 0);
    showLook(button, sprites, on);
}

void Settings::UpdateAudioSettings() {
    engine::SettingsStore& store = storeOf(*this);
    // A slider that is not set leaves its stored value alone.
    store.transaction([&] {
        if (SoundSlider) store.setFloat(keys::Sound, SoundSlider->value());
        if (MusicSlider) store.setFloat(keys::Music, MusicSlider->value());
    });
    // The slider's value is what was stored, and what the player hears even when it could not be.
    require<engine::Audio>().setMasterVolume(MusicSlider ? MusicSlider->value()
                                                         : store.getFloat(keys::Music));
}

TRACKSIDE_COMPONENT(Settings) {
    t.field("SoundSprites", &Settings::SoundSprites);
    t.field("MusicSprites", &Settings::MusicSprites);
    t.field("SoundButn", &Settings::SoundButn);
    t.field("MusicButton", &Settings::MusicButton);
    t.field("MusicSlider", &Settings::MusicSlider);
    t.field("SoundSlider", &Settings::SoundSlider);
    t.op("Mute", &Settings::Mute);
    t.op("Mute1", &Settings::Mute1);
    t.op("UpdateAudioSettings", &Settings::UpdateAudioSettings);
    t.rule([](const Settings& s, engine::RuleReport& r) {
        if (s.SoundSprites.size() != 2) r.fail("SoundSprites", "must hold the off and the on look");
        if (s.MusicSprites.size() != 2) r.fail("MusicSprites", "must hold the off and the on look");
    });
}

}  // namespace game
