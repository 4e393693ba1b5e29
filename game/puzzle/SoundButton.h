#pragma once
// The puzzle's sound switch: its image says whether sound is on, a click turns it over and
// stores the choice in "SoundSettings".

#include <string>

#include "engine/core/Component.h"

namespace game {

class SoundButton : public engine::Component {
public:
    std::string soundButtonEnabled;
    std::string soundButtonDisabled;
    std::string soundSetting = "SoundSettings";

    void start() override;
    void ToggleSoundButton();
    void LoadSoundButtonImage();

private:
    void show(bool on);
};

}  // namespace game
