#pragma once
// The turn slider for a keyboard or a controller: pressed (by its KeyShortcut, on the same object)
// it holds the slider's handle at its side's end until released, so holding the key before a
// junction takes that branch as holding the handle there would.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class TurnSlider;

class TurnKey : public engine::Component {
public:
    engine::Ref<TurnSlider> slider;
    bool isLeft = false;

    void onPointerDown(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent& event) override;
    void onDisable() override;
};

}  // namespace game
