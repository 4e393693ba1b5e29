/*
 * Registers a label's fields for scene data, refusing a fontSize of 0 or less, and keeps the label
 * in its world's draw list while it is enabled.
 */
#include "engine/ui/Text.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/UiGraphics.h"

namespace engine {

TRACKSIDE_COMPONENT(Text) {
    t.field("text", &Text::text);
    t.field("color", &Text::color);
    t.field("fontSize", &Text::fontSize);
    t.field("alignment", &Text::alignment);
    t.field("raycastTarget", &Text::raycastTarget);
    t.rule([](const Text& x, RuleReport& r) {
        if (x.fontSize <= 0) r.fail("fontSize", "must be above 0");
    });
}

void Text::onEnable() {
    if (UiGraphics* graphics = UiGraphics::of(*this)) graphics->add(*this);
}
void Text::onDisable() {
    // Outside a world there is no list to leave.
    if (UiGraphics* graphics = UiGraphics::of(*this)) graphics->remove(*this);
}

}  // namespace engine
