#pragma once
// On a panel that covers the driving view: tells the level while the panel is shown.

#include "engine/core/Component.h"

namespace game {

class PanelOnCheck : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
