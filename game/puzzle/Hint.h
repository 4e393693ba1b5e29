#pragma once
// A level's hint: its descendants are markers along the finished track, hidden until the hint
// button is pressed, then shown one after another timeStep apart. Once all show, the next touch
// anywhere hides them; each press of the button costs one of the stored hints.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class GameObject;
}

namespace game {

class Hint : public engine::Component {
public:
    std::string hintImage1, hintImage2, hintImage3;
    bool show = false;
    std::vector<engine::Ref<engine::GameObject>> hintPath;
    // This object and all its descendants, in hierarchy order.
    engine::Transient<std::vector<engine::Ref<engine::GameObject>>> hints;
    float timeStep = 0.1f;
    float timer = 0;
    int counter = 1;
    int numHints = 0;
    engine::Color hintColor{1, 1, 1, 0.65f};

    void ShowHint();
    void Reset();
    void ShowHintPath();
    void showPath();

    void start() override;
    void update() override;

private:
    void paint(engine::GameObject& marker, const engine::Color& color);
};

}  // namespace game
