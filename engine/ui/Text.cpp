/*
 * Describes a label's scene fields and tells the draw list whenever the label is switched on or
 * off.
 */
#include "engine/ui/Text.h"

#include "engine/core/ComponentType.h"
#include "engine/render/DrawList.h"

namespace engine {

TRACKSIDE_COMPONENT(Text) {
    t.field("text", &Text::text);
    t.field("color", &Text::color);
    t.field("fontSize", &Text::fontSize);
    t.field("alignment", &Text::alignment);
    t.field("raycastTarget", &Text::raycastTarget);
    // Zero fails as well, so 1 is the smallest size accepted.
    t.rule([](const Text& x, RuleReport& r) {
        if (x.fontSize <= 0) r.fail("fontSize", "must be above 0");
    });
}

void Text::onEnable() {
    DrawList::changed(*this);
}
void Text::onDisable() {
    DrawList::changed(*this);
}

}  // namespace engine
