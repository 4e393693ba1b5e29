#pragma once
// The start-up screen: the privacy notice on the very first run, otherwise the maker's logo and
// then the game's title picture. An instance marked StartUpScene only moves on to the next scene.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class StartImagecontroller : public engine::Component {
public:
    bool StartUpScene = false;
    // Shows the logo first, then GameImg.
    engine::Ref<engine::GameObject> startimage;
    engine::Ref<engine::GameObject> PrivacyObj;
    std::string GameImg;

    void onEnable() override;

    // The notice's agree button: the first acceptance also gives the starting coins.
    void On_AgreeButton();
    void On_PrivacyButton();

private:
    void showLogo();
    // The title picture replaces the logo 4 s after this.
    void TitleStep();
};

}  // namespace game
