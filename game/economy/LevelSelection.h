#pragma once
// The level selection panel of the main menu: the levels of the mode stored in "Skybox" as a row
// of buttons, the unlocked ones interactive and the last of them shining, and the pick that the
// mode's level controller reads.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class LevelSelection : public engine::Component {
public:
    // The traffic level to open when the traffic scene loads, from 0.
    static inline int CurrentTrafficLevel = 0;
    // The junction level to open when the junction scene loads, from 0.
    static inline int CurrentTManagerLevel = 0;

    // Button i is level i; its second child is its shine, shown on the last level offered.
    std::vector<engine::Ref<engine::Button>> Levels;
    // The highlight frame of each button.
    std::vector<engine::Ref<engine::GameObject>> selector;
    engine::Ref<engine::Text> coin;

    void onEnable() override;

    // Career: stores "SelectedLevel".
    void LevelSelectionButton(int level);
    // Traffic: sets CurrentTrafficLevel; nothing is stored.
    void LevelSelectionButtonTraffic(int level);
    // Junction: sets CurrentTManagerLevel, which the junction controller starts at.
    void LevelSelectionButtonJunction(int level);
    // The snow and night level sets: store "SelectedLevel1" / "SelectedLevel2", no scaling.
    void LevelSelectionButtonSnow(int level);
    void LevelSelectionButtonNight(int level);

private:
    // The count of the mode in "Skybox"; an unknown mode shows the career's levels.
    int unlockedForStoredMode();
    void showShine(int level, bool on) const;
    // False (and logged) for a level this panel has no button or selector for.
    bool known(int level) const;
    // The picked button grows and gets its selector; every other button and selector is reset.
    void highlight(int level, bool scale);

    engine::Transient<int, 1> UnlockedLevels;
    int i = 0;
};

}  // namespace game
