#pragma once
// Which UI is on top, the one rule that drawing (UiGraphics) and picking (UiRaycaster) share:
// overlay canvases are above camera and world-space canvases, among canvases of one kind the
// higher sortingOrder is above, and within one layer what comes later in the hierarchy is above
// (engine/core/HierarchyOrder.h), as it is drawn later.

#include <compare>

namespace engine {

class Canvas;

struct UiLayer {
    bool overlay = true;  // drawn straight onto the screen, with no camera to see it through
    int sortingOrder = 0;
    // Lower layers are below.
    friend auto operator<=>(const UiLayer&, const UiLayer&) = default;
};

// The layer of what a root canvas shows.
UiLayer uiLayerOf(const Canvas& rootCanvas);

}  // namespace engine
