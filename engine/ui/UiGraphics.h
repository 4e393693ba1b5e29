#pragma once
// The UI's pictures and texts in the order they are drawn, bottom first (UiOrder.h, the rule
// picking shares). Each Image and Text joins when enabled and leaves when disabled; the order is
// worked out again only when one came or went, the hierarchy changed, or a canvas changed layer,
// so the drawer never walks the scene. Only graphics on a rect under a canvas are drawn.

#include <cstdint>
#include <vector>

#include "engine/core/HierarchyOrder.h"
#include "engine/core/SlotList.h"
#include "engine/ui/UiOrder.h"

namespace engine {

class Button;
class Canvas;
class Component;
class Image;
class RectTransform;
class Text;
class World;

class UiGraphics {
public:
    // Installs the lists as the world's service (or returns the ones installed).
    static UiGraphics& install(World& world);
    // The lists of the component's world, installed on first use; null outside a world.
    static UiGraphics* of(const Component& component);

    // An Image or a Text, from its onEnable and onDisable.
    template <class T>
    void add(T& graphic) {
        listOf(static_cast<T*>(nullptr)).add(graphic, graphic.drawSlot);
        changed_ = true;
    }
    template <class T>
    void remove(T& graphic) {
        listOf(static_cast<T*>(nullptr)).remove(graphic.drawSlot);
        changed_ = true;
    }

    // One graphic: an image, or a text (drawn over an image on the same object).
    struct Item {
        Image* image = nullptr;
        Text* text = nullptr;
        RectTransform* rect = nullptr;
        Canvas* canvas = nullptr;  // the root canvas showing it
        Button* button = nullptr;  // on the same object, tinting its image
        UiLayer layer;
        HierarchyPath place;
    };
    // Bottom first.
    const std::vector<Item>& drawOrder();

private:
    SlotList<Image>& listOf(Image*) { return images_; }
    SlotList<Text>& listOf(Text*) { return texts_; }
    void rebuild();
    bool layersChanged() const;

    SlotList<Image> images_;
    SlotList<Text> texts_;
    bool changed_ = true;
    std::uint64_t hierarchyVersion_ = 0;
    std::vector<Item> order_;
};

}  // namespace engine
