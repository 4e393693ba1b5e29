#pragma once
// A loading panel for menus: its bar fills over 6 s of real time while `Next_Scene` loads in the
// background, and the new scene is let in only once both are done, so the panel is never cut short.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class Slider;
class AsyncLoad;
}  // namespace engine

namespace game {

class Loading1 : public engine::Component {
public:
    std::string Next_Scene;
    engine::Ref<engine::Slider> slider;

    void onEnable() override;
    void update() override;

    // Starts a further background load of Next_Scene, for a button wired to it.
    void LoadButton();

private:
    engine::Coroutine loadSequence(std::string scene);

    engine::Transient<float> timeSlider;
};

}  // namespace game
