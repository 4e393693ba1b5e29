#pragma once
// Hides its own object a while after it is shown (notes, flashes).

#include "engine/core/Component.h"
#include "engine/time/Coroutine.h"

namespace game {

class HideObject : public engine::Component {
public:
    float DelayOff = 2;

    void onEnable() override;

private:
    engine::Coroutine hideLater();
};

}  // namespace game
