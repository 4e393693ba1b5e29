#pragma once
// A promotion icon that turns through its pictures, one every tiMe seconds while it is shown, and
// opens its link when pressed (only an address of the app's own config opens).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Coroutine.h"

namespace game {

class ADsIcon : public engine::Component {
public:
    std::string Link;
    // The pictures, as sprite names shown on this object's image.
    std::vector<std::string> Image;
    float tiMe = 4;

    int maxi = 0;
    int Current = 0;
    int next = 0;

    void onEnable() override;
    void chanGe();
    void Btn_myCall();

private:
    engine::Coroutine turn();
};

}  // namespace game
