#pragma once
// A text label on a UI rect.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldType.h"
#include "engine/core/Math.h"
#include "engine/core/SlotList.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

inline EnumTable enumTable(TextAnchor) {
    static const EnumEntry table[] = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
    return table;
}

class Text final : public Component {
public:
    std::string text;
    Color color{0.2f, 0.2f, 0.2f, 1};
    // In pixels under a screen canvas.
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Labels let presses through to what is under them unless asked not to.
    bool raycastTarget = false;

    // Its place in the world's UiGraphics while enabled.
    SlotList<Text>::Slot drawSlot;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
