/*
 * Registers the text's fields with their size rule, and has the component join its DrawList when
 * enabled and leave it when disabled, doing nothing where there is no list.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/ComponentType.h"
#include "engine/render/DrawList.h"

namespace engine {

TRACKSIDE_COMPONENT(TextMesh) {
    t.field("text", &TextMesh::text);
    t.field("color", &TextMesh::color);
    t.field("characterSize", &TextMesh::characterSize);
    t.rule([](const TextMesh& m, RuleReport& r) {
        // Zero fails too, unlike a sprite's size.
        if (m.characterSize <= 0) r.fail("characterSize", "must be above 0");
    });
}

void TextMesh::onEnable() {
    if (DrawList* list = DrawList::of(*this)) list->add(*this);
}
void TextMesh::onDisable() {
    if (DrawList* list = DrawList::of(*this)) list->remove(*this);
}

}  // namespace engine
