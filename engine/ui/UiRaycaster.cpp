#include "engine/ui/UiRaycaster.h"

#include <tuple>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOrder.h"

namespace engine {

bool UiRaycaster::handlesPointer(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && (c->type().hooks & (HookPointerDown | HookPointerUp))) return true;
    return false;
}

bool UiRaycaster::receivesPointer(const GameObject& object) {
    // A graphic that is not a raycast target keeps its object out even when a component there
    // handles the pointer: that is how an element turns presses away for a while.
    // Asked of every object under a canvas at each press, so it looks at the components in place.
    bool graphic = false;
    auto target = [&](const auto* g) {
        if (!g || !g->isActiveAndEnabled()) return false;
        graphic = true;
        return g->raycastTarget;
    };
    for (const auto& c : object.components())
        if (target(componentAs<Image>(c.get())) || target(componentAs<Text>(c.get()))) return true;
    return !graphic && handlesPointer(object);
}

namespace {

class Search {
public:
    explicit Search(const Vec2& screen) : screen_(screen) {}

    void visit(const GameObject& o) {
        if (!o.activeInHierarchy()) return;
        if (const Canvas* canvas = o.getComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
            if (canvas->isActiveAndEnabled()) visitCanvas(o, *canvas);
            // Stops here in either case: consider has covered the subtree, or the canvas is
            // disabled and hides all of it.
            return;
        }
        for (const auto& child : o.children()) visit(*child);
    }

    std::optional<UiHit> result() const {
        if (!best_) return std::nullopt;
        GameObject* handler = best_;
        while (handler && !UiRaycaster::handlesPointer(*handler)) handler = handler->parent();
        return UiHit{best_, handler, point_};
    }

private:
    using Rank = std::tuple<UiLayer, int>;  // the drawing's rule: layer, then hierarchy order

    void visitCanvas(const GameObject& root, const Canvas& canvas) {
        layer_ = uiLayerOf(canvas);
        consider(root);
    }

    void consider(const GameObject& o) {
        if (!o.activeInHierarchy()) return;
        ++order_;
        if (RectTransform* rect = o.getComponent<RectTransform>(); rect && UiRaycaster::receivesPointer(o)) {
            // A rectangle of no area shows nothing to press: a key's stand-in at a control's centre
            // would otherwise take a tap landing there exactly.
            const Rect area = rect->rect();
            const bool empty = area.size().x <= 0 || area.size().y <= 0;
            if (const auto local = empty ? std::nullopt : rect->screenToLocal(screen_);
                local && area.contains(*local)) {
                const Rank rank{layer_, order_};
                if (!best_ || rank > bestRank_) {
                    best_ = const_cast<GameObject*>(&o);
                    bestRank_ = rank;
                    point_ = o.transform.transformPoint(Vec3(*local, 0));
                }
            }
        }
        for (const auto& child : o.children()) consider(*child);
    }

    Vec2 screen_;
    UiLayer layer_;
    int order_ = 0;
    GameObject* best_ = nullptr;
    Rank bestRank_{};
    Vec3 point_{0, 0, 0};
};

}  // namespace

std::optional<UiHit> UiRaycaster::raycast(const World& world, const Vec2& screen) {
    Search search(screen);
    for (const auto& root : world.roots()) search.visit(*root);
    return search.result();
}

}  // namespace engine
