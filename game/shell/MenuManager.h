#pragma once
// The page switcher of the second menu layout: one page of AllMenus shown at a time, the shops'
// balance label, and the master volume restored from the music setting.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldType.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// Page 3 has no name: what it shows is up to the scene (the shops use it for "not enough money").
enum class Menu { MainMenu = 0, TrainSelection = 1, LevelSelection = 2, Settings = 4 };

inline engine::EnumTable enumTable(Menu) {
    static const engine::EnumEntry table[] = {{"MainMenu", Menu::MainMenu},
                                              {"TrainSelection", Menu::TrainSelection},
                                              {"LevelSelection", Menu::LevelSelection},
                                              {"Settings", Menu::Settings}};
    return table;
}

class MenuManager : public engine::Component {
public:
    static inline engine::InstanceSlot<MenuManager> instance;
    static inline Menu DefaultMenu = Menu::MainMenu;

    engine::Ref<engine::Text> MoneyAvail;
    // Indexed by Menu.
    std::vector<engine::Ref<engine::GameObject>> AllMenus;

    void start() override;
    void ShowMenu(Menu menu);
};

}  // namespace game
