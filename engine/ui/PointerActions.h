#pragma once
// Click actions run on pointer press and on release, for controls that act while held (a brake,
// a horn): press runs pointerDown, release (wherever it happens) runs pointerUp. Works on UI
// elements and on objects with colliders alike.

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"

namespace engine {

class PointerActions final : public Component {
public:
    std::vector<ClickAction> pointerDown;
    std::vector<ClickAction> pointerUp;

    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
};

}  // namespace engine
