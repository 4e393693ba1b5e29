#pragma once
// A panel's entrance: when the panel opens its elements slide and grow into place one after
// another, and its buttons take no taps until they have settled (so the tap that ended the level
// cannot press one).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class Trackstweener : public engine::Component {
public:
    // Slide down from above, in from the left, grow from nothing, in from the right, up from below.
    std::vector<engine::Ref<engine::GameObject>> movefrom_obj, fromLeft_obj, scalefrom_obj, fromRight_obj,
        fromDown_obj;
    // The images that take no taps until the entrance is over.
    std::vector<engine::Ref<engine::Image>> Test;
    // How far (in the panel's units: pixels on screen) the slides start away.
    int val = 500;

    void onEnable() override;
    void EnableRayCasts();

    static constexpr float duration = 0.5f;
    static constexpr float tapsBackAfter = 0.6f;

private:
    void setRayCasts(bool on);
};

}  // namespace game
