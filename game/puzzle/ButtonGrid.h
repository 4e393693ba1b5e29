#pragma once
// The pack and level grids' shared pieces: a button made from its template on the panel, in rows
// of `columns` centred across (top row first), its labels, and its click calling back with its number.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace engine {
struct Prefab;
class World;
}  // namespace engine

namespace game {

struct GridLayout {
    int columns = 4;
    engine::Vec2 spacing{150, 150};
    float top = 0;
};

engine::Vec2 gridPlace(int index, const GridLayout& layout);
// The index-th button under panel, placed; null when the template cannot be built.
engine::GameObject* addGridButton(engine::World& world, const engine::Prefab& prefab,
                                  engine::GameObject& panel, int index, const GridLayout& layout);
// Sets the Text on the object, if it has one (null: nothing).
void setLabel(engine::GameObject* object, const std::string& text);

// A click on the button calls owner.op(argument) while the owner lives.
template <class C>
void clickCalls(engine::GameObject& button, C& owner, void (C::*op)(int), int argument) {
    auto* click = button.getComponent<engine::Button>();
    if (!click) return;
    engine::Ref<C> self(&owner);
    click->addListener([self, op, argument] {
        if (C* target = self.get()) (target->*op)(argument);
    });
}

}  // namespace game
