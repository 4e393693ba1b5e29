/*
 * Shows and switches the puzzle's sound setting, which lives both in the store and in the static
 * flag GameManager_RollBall::soundEnabled. A click changes the flag, the stored value and the
 * music, then redraws the button from the flag.
 */
#include "game/puzzle/SoundButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/GameManager_RollBall.h"
#include "game/puzzle/PuzzleLooks.h"
#include "game/puzzle/SoundManager.h"
#include "game/shell/StoredKeys.h"

namespace game {

void SoundButton::start() {
    auto& store = storeOf(*this);
    // With no stored choice yet, sound starts on; writing it before the read below makes that read
    // return 1.
    if (!store.hasKey(keys::SoundSettings)) {
        store.setInt(keys::SoundSettings, 1);
        GameManager_RollBall::soundEnabled = true;
    }
    show(store.getInt(keys::SoundSettings) == 1);
}

void SoundButton::ToggleSoundButton() {
    auto& store = storeOf(*this);
    // Flipped before the music is started, because SoundManager plays nothing while the flag is
    // off.
    GameManager_RollBall::soundEnabled = !GameManager_RollBall::soundEnabled;
    if (GameManager_RollBall::soundEnabled) {
        store.setInt(keys::SoundSettings, 1);
        SoundManager::play(&SoundManager::music);
    } else {
        store.setInt(keys::SoundSettings, 0);
        // The manager or its music source may be absent; the choice is stored all the same.
        if (SoundManager* sounds = SoundManager::instance; sounds && sounds->music) sounds->music->stop();
    }
    LoadSoundButtonImage();
}

void SoundButton::LoadSoundButtonImage() {
    show(GameManager_RollBall::soundEnabled);
}

// The image and the label are each optional, so a button with only one of them still shows the
// state.
void SoundButton::show(bool on) {
    if (auto* image = gameObject().getComponent<engine::Image>())
        showSprite(*image, on ? soundButtonEnabled : soundButtonDisabled);
    // Said in words too, not by the colour alone.
    if (engine::GameObject* label = gameObject().findChild("Text"))
        if (auto* text = label->getComponent<engine::Text>()) text->text = on ? "SOUND ON" : "SOUND OFF";
}

TRACKSIDE_COMPONENT(SoundButton) {
    t.field("soundButtonEnabled", &SoundButton::soundButtonEnabled);
    t.field("soundButtonDisabled", &SoundButton::soundButtonDisabled);
    t.field("soundSetting", &SoundButton::soundSetting);
    t.op("ToggleSoundButton", &SoundButton::ToggleSoundButton);
    t.op("LoadSoundButtonImage", &SoundButton::LoadSoundButtonImage);
    // The code reads the key from StoredKeys, not from this field, so any other name in a scene
    // would have no effect.
    t.rule([](const SoundButton& b, engine::RuleReport& r) {
        if (b.soundSetting != "SoundSettings") r.fail("soundSetting", "must be \"SoundSettings\"");
    });
}

}  // namespace game
