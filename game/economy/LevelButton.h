#pragma once
// A level button of the second menu layout. Its level number comes from its object's name,
// "Level (7)" or "Level (12)"; it opens the train shop for an unlocked level.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class LevelButton : public engine::Component {
public:
    engine::Ref<engine::Text> LevelText;
    // From 1.
    int LevelNum = 1;
    engine::Ref<engine::GameObject> Lock;
    std::vector<engine::Ref<engine::GameObject>> Stars;

    void onEnable() override;
    void start() override;
    void onPointerDown(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent& event) override;

    // What a click does.
    void Click();

private:
    engine::Coroutine takeInputLater();
    int unlocked() const;

    engine::Transient<bool> pressed_;
};

// The level number in an object name: the two characters from position 7, cut at a ")".
// Nothing for a name that holds no level number (1 or more) there.
std::optional<int> levelNumberInName(std::string_view name);

}  // namespace game
