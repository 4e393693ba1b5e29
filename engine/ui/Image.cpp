/*
 * Describes the image's fields for scene data, and keeps the image in its world's UiGraphics for
 * as long as it is enabled.
 */
#include "engine/ui/Image.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/UiGraphics.h"

namespace engine {

TRACKSIDE_COMPONENT(Image) {
    t.field("sprite", &Image::sprite);
    t.field("color", &Image::color);
    t.field("raycastTarget", &Image::raycastTarget);
    t.field("imageType", &Image::imageType);
    t.field("fillMethod", &Image::fillMethod);
    t.field("fillAmount", Image::fillAmountStorage());
}

void Image::onEnable() {
    if (UiGraphics* graphics = UiGraphics::of(*this)) graphics->add(*this);
}
void Image::onDisable() {
    if (UiGraphics* graphics = UiGraphics::of(*this)) graphics->remove(*this);
}

void Image::setFillAmount(float amount) {
    // The stored fill stays within 0..1: 1.2 is kept as 1, and -0.1 as 0.
    fillAmount_.value = clamp01(amount);
}

}  // namespace engine
