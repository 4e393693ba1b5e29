/*
 * Keeps the enabled images and texts of a world and turns them into one sorted list for drawing.
 * Adding or removing a graphic only marks the list as changed; the sorting waits until drawOrder
 * is asked for. Each item stores the layer and hierarchy place it was sorted by, which lets a
 * later call notice a canvas whose layer has moved.
 */
#include "engine/ui/UiGraphics.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

UiGraphics& UiGraphics::install(World& world) {
    if (UiGraphics* existing = world.service<UiGraphics>()) return *existing;
    return world.own(std::make_unique<UiGraphics>());
}

UiGraphics* UiGraphics::of(const Component& component) {
    World* world = component.gameObject().world();
    return world ? &install(*world) : nullptr;
}

namespace {

template <class Graphic>
void gather(const std::vector<Graphic*>& graphics, std::vector<UiGraphics::Item>& out) {
    for (Graphic* graphic : graphics) {
        const GameObject& object = graphic->gameObject();
        RectTransform* rect = object.template getComponent<RectTransform>();
        Canvas* canvas = rect ? rect->canvas() : nullptr;
        // Skipped graphics stay in their list and are tried again at the next rebuild.
        if (!canvas) continue;
        UiGraphics::Item& item = out.emplace_back();
        if constexpr (std::is_same_v<Graphic, Image>)
            item.image = graphic;
        else
            item.text = graphic;
        item.rect = rect;
        item.canvas = canvas;
        item.button = object.template getComponent<Button>();
        item.layer = uiLayerOf(*canvas);
        hierarchyPathOf(object, item.place);
    }
}

}  // namespace

void UiGraphics::rebuild() {
    order_.clear();
    gather(images_.items(), order_);
    gather(texts_.items(), order_);
    std::sort(order_.begin(), order_.end(), [](const Item& a, const Item& b) {
        // Layer decides before place: a graphic early in the hierarchy with sortingOrder 2 is
        // drawn after a later one with sortingOrder 1 of the same kind.
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.place != b.place) return a.place < b.place;
        return a.image && !b.image;  // an object's picture under its text
    });
}

bool UiGraphics::layersChanged() const {
    const Canvas* last = nullptr;
    UiLayer lastLayer;
    for (const Item& item : order_) {
        // The layer is worked out again only where the canvas differs from the previous item's, so
        // a run of items on one canvas costs one lookup.
        if (item.canvas != last) {
            last = item.canvas;
            lastLayer = uiLayerOf(*item.canvas);
        }
        if (lastLayer != item.layer) return true;
    }
    return false;
}

const std::vector<UiGraphics::Item>& UiGraphics::drawOrder() {
    const std::uint64_t hierarchy = GameObject::hierarchyVersion();
    // layersChanged comes last because it follows the canvas pointers kept in order_, which may be
    // out of date once a graphic has left or the hierarchy has changed.
    if (changed_ || hierarchy != hierarchyVersion_ || layersChanged()) {
        changed_ = false;
        hierarchyVersion_ = hierarchy;
        rebuild();
    }
    return order_;
}

}  // namespace engine
