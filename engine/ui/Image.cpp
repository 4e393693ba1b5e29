/*
 * Describes an image's scene fields and limits the fill amount set from code.
 */
#include "engine/ui/Image.h"

#include "engine/core/ComponentType.h"

namespace engine {

TRACKSIDE_COMPONENT(Image) {
    t.field("sprite", &Image::sprite);
    t.field("color", &Image::color);
    t.field("raycastTarget", &Image::raycastTarget);
    t.field("imageType", &Image::imageType);
    t.field("fillMethod", &Image::fillMethod);
    t.field("fillAmount", Image::fillAmountStorage());
}

void Image::setFillAmount(float amount) {
    // An amount of 1.3 is stored as 1, -0.2 as 0.
    fillAmount_.value = clamp01(amount);
}

}  // namespace engine
