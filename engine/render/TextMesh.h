#pragma once
// Text shown in the 3D scene (speed-limit boards), centred on its object and facing -z.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SlotList.h"

namespace engine {

class TextMesh final : public Component {
public:
    std::string text;
    Color color = Color::white();
    // World height of one line of text.
    float characterSize = 1;

    // Its place in the world's DrawList while enabled.
    SlotList<TextMesh>::Slot drawSlot;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
