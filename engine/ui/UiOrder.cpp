/*
 * Ranks a root canvas, counting one without an event camera as overlay.
 */
#include "engine/ui/UiOrder.h"

#include "engine/ui/Canvas.h"

namespace engine {

UiLayer uiLayerOf(const Canvas& rootCanvas) {
    return {rootCanvas.eventCamera() == nullptr, rootCanvas.sortingOrder};
}

}  // namespace engine
