/*
 * Places grid buttons by index and tolerates missing parts: an object without a RectTransform or
 * Text is left as it is.
 */
#include "game/puzzle/ButtonGrid.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

engine::Vec2 gridPlace(int index, const GridLayout& layout) {
    // At least one column, since index is divided by it.
    const int across = layout.columns < 1 ? 1 : layout.columns;
    // With 4 columns and 150 spacing, index 5 is column 1 of row 1: x is (1 - 1.5) * 150 = -75, y
    // is top - 150.
    const float column = static_cast<float>(index % across) - static_cast<float>(across - 1) * 0.5f;
    return {column * layout.spacing.x, layout.top - static_cast<float>(index / across) * layout.spacing.y};
}

engine::GameObject* addGridButton(engine::World& world, const engine::Prefab& prefab,
                                  engine::GameObject& panel, int index, const GridLayout& layout) {
    engine::GameObject* button = world.instantiate(prefab, &panel);
    if (!button) return nullptr;
    if (auto* rect = button->getComponent<engine::RectTransform>())
        rect->anchoredPosition = gridPlace(index, layout);
    return button;
}

void setLabel(engine::GameObject* object, const std::string& text) {
    if (auto* label = object ? object->getComponent<engine::Text>() : nullptr) label->text = text;
}

}  // namespace game
