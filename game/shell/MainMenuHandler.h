#pragma once
// The main menu's controller: the coin labels, the store and privacy pages, the puzzle entry, and
// the intents other scenes leave for the menu (open on the mode selection).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class MainMenuHandler : public engine::Component {
public:
    // Set by a level's Home: the next menu skips its front page for the mode selection.
    static inline bool GoToModeSelection = false;
    static inline engine::InstanceSlot<MainMenuHandler> instance;

    std::vector<engine::Ref<engine::Text>> coins;
    engine::Ref<engine::GameObject> MainMenuCanvas;
    engine::Ref<engine::GameObject> mainScenelivecamera;
    engine::Ref<engine::GameObject> Modeselection;
    engine::Ref<engine::GameObject> bk;
    // A material name and the texture put on it.
    std::string buildings;
    std::string buildingTexture;
    engine::Ref<engine::Button> PlayBtn;
    engine::Ref<engine::Button> TrainSelecBtn;

    // The world is torn down without hooks, so the registration goes with the object itself.

    void awake() override;
    void start() override;

    // Shows the stored wallet on every coin label.
    void chk();
    void more();
    void rateus();
    void Privacy();
    void Quit();
    // A confirmation button's action, chosen by the name of the object carrying this controller.
    void MenuDesign();
    void PuzzleLevel();
    void PuzzleGame();

private:
    void loadScene(const std::string& name);
};

}  // namespace game
