#pragma once
// The rectangle of a UI object, laid out inside its parent's rectangle. Anchors are fractions of the
// parent rect (equal anchors pin a point, different ones stretch); anchoredPosition places the pivot
// relative to the anchor point; the size is the anchored part of the parent plus sizeDelta.
//
// The object's transform carries the resulting local x and y. The two stay linked both ways:
// change anchoredPosition and the transform follows; move the transform from code and
// anchoredPosition follows. The link is brought up to date by the calls here that read positions
// (hence not const), by setAnchoredPosition, and once a frame by the UI system; on first use
// anchoredPosition wins. Enabled rects are on the UI system's list for that pass.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transient.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    void setAnchoredPosition(const Vec2& position);

    // The rectangle in the object's own space, relative to its pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space (pixels under an overlay canvas).
    std::array<Vec3, 4> getWorldCorners();
    // The bounds of the corners on screen, in pixels from the bottom-left.
    Rect screenRect();
    // Where a screen point falls on this rect's plane, in the rect's own space; none when the
    // point's line of sight runs parallel to the rect or the rect is not under a canvas.
    std::optional<Vec2> screenToLocal(const Vec2& screen);
    bool containsScreenPoint(const Vec2& screen);

    // The root canvas this rect is shown by, or null.
    Canvas* canvas() const;
    RectTransform* parentRect() const;

    // Brings this rect's and its ancestors' transforms in line (see the top of this file).
    void sync();
    // The UI system's pass: the same as sync(), but each rect is brought in line once per pass
    // number, parents first, and sizes are worked out once.
    void layOut(std::uint64_t pass);

    void onEnable() override;
    void onDisable() override;

private:
    // What lies above: looked up again only after the hierarchy changed somewhere.
    struct Links {
        std::uint64_t version = 0;
        RectTransform* parent = nullptr;
        Canvas* own = nullptr;   // a canvas on this object
        bool ownIsRoot = false;  // ...with no canvas above it
        Canvas* root = nullptr;  // the root canvas showing this rect
    };
    struct Pass {
        std::uint64_t number = 0;  // the last pass this rect was laid out in
        Vec2 size{0, 0};           // its size then
    };
    const Links& links() const;
    // The screen, when a screen-covering canvas sits on this object.
    const Canvas* screenCanvas() const;
    Vec2 size() const;
    // The size when the parent rect has parentSize (not for a screen-covering canvas).
    Vec2 sizeIn(const Vec2& parentSize) const;
    Rect rectOfSize(const Vec2& size) const;
    // The anchor point in the parent's space: where anchoredPosition (0, 0) puts the pivot.
    Vec2 anchorReference(const Rect& parentRect) const;
    void syncSelf(const Vec2& parentSize);

    // The values at the last sync, to tell which side changed since.
    bool synced_ = false;
    Vec2 syncedAnchored_{0, 0};
    Vec2 syncedLocal_{0, 0};
    Vec2 syncedReference_{0, 0};
    // A copy (a template's instance) sits elsewhere: it looks for itself.
    mutable Transient<Links> links_;
    Transient<Pass> pass_;
};

}  // namespace engine
