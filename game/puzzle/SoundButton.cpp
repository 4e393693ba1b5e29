#include "game/puzzle/SoundButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/puzzle/GameManager_RollBall.h"
#include "game/puzzle/SoundManager.h"
#include "game/shell/StoredKeys.h"

namespace game {

void SoundButton::start() {
    auto& store = storeOf(*this);
    if (!store.hasKey(keys::SoundSettings)) {
        store.setInt(keys::SoundSettings, 1);
        GameManager_RollBall::soundEnabled = true;
    }
    if (auto* image = gameObject().getComponent<engine::Image>())
        image->sprite = store.getInt(keys::SoundSettings) == 1 ? soundButtonEnabled : soundButtonDisabled;
}

void SoundButton::ToggleSoundButton() {
    auto& store = storeOf(*this);
    GameManager_RollBall::soundEnabled = !GameManager_RollBall::soundEnabled;
    if (GameManager_RollBall::soundEnabled) {
        store.setInt(keys::SoundSettings, 1);
        SoundManager::play(&SoundManager::music);
    } else {
        store.setInt(keys::SoundSettings, 0);
        if (SoundManager* sounds = SoundManager::instance; sounds && sounds->music) sounds->music->stop();
    }
    LoadSoundButtonImage();
}

void SoundButton::LoadSoundButtonImage() {
    if (auto* image = gameObject().getComponent<engine::Image>())
        image->sprite = GameManager_RollBall::soundEnabled ? soundButtonEnabled : soundButtonDisabled;
}

TRACKSIDE_COMPONENT(SoundButton) {
    t.field("soundButtonEnabled", &SoundButton::soundButtonEnabled);
    t.field("soundButtonDisabled", &SoundButton::soundButtonDisabled);
    t.field("soundSetting", &SoundButton::soundSetting);
    t.op("ToggleSoundButton", &SoundButton::ToggleSoundButton);
    t.op("LoadSoundButtonImage", &SoundButton::LoadSoundButtonImage);
    t.rule([](const SoundButton& b, engine::RuleReport& r) {
        if (b.soundSetting != "SoundSettings") r.fail("soundSetting", "must be \"SoundSettings\"");
    });
}

}  // namespace game
