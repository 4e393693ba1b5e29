#pragma once
// The mode buttons: each stores its mode ("Day", "Traffic" or "Junction") for the level selection.

#include <string>

#include "engine/core/Component.h"

namespace game {

class ModeSSelection : public engine::Component {
public:
    void onEnable() override;
    void ModeSelectionNumber(std::string name);
};

}  // namespace game
