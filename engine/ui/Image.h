#pragma once
// A picture on a UI rect: a sprite tinted by a colour, optionally filled only in part
// (a gauge or a progress bar). A raycast target takes pointer presses over its rect.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldType.h"
#include "engine/core/Math.h"
#include "engine/core/SlotList.h"
#include "engine/ui/UnitFloat.h"

namespace engine {

enum class ImageType { Simple, Filled };
// Filled images show fillAmount of the picture: from the left, from the bottom, or round clockwise from the
// top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

inline EnumTable enumTable(ImageType) {
    static const EnumEntry table[] = {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}};
    return table;
}
inline EnumTable enumTable(FillMethod) {
    static const EnumEntry table[] = {{"Horizontal", FillMethod::Horizontal},
                                      {"Vertical", FillMethod::Vertical},
                                      {"Radial360", FillMethod::Radial360}};
    return table;
}

class Image final : public Component {
public:
    std::string sprite;
    Color color = Color::white();
    bool raycastTarget = true;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;

    float fillAmount() const { return fillAmount_.value; }
    // Clamped to 0..1, so a tween may drive past 1 and the image stays full.
    void setFillAmount(float amount);

    // Its place in the world's UiGraphics while enabled.
    SlotList<Image>::Slot drawSlot;

    void onEnable() override;
    void onDisable() override;

    // Where the fill amount is kept, for the field description (scene data "fillAmount").
    static UnitFloat Image::*fillAmountStorage() { return &Image::fillAmount_; }

private:
    UnitFloat fillAmount_;
};

}  // namespace engine
