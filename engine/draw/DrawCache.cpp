/*
 * Flattens the live scene into typed lists for drawing, so that a frame need not walk the
 * hierarchy. refresh compares the DrawList version with the one it last saw and, on a difference,
 * has rebuild clear every list, walk the objects with an explicit stack and sort what needs an
 * order. The lists hold raw pointers that own nothing, so refresh has to run before they are read
 * in a frame.
 */
#include "engine/draw/DrawCache.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RailCurve.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

bool DrawCache::refresh(World& world) {
    const std::uint64_t version = DrawList::install(world).version();
    if (version == version_) return false;
    version_ = version;
    rebuild(world);
    return true;
}

void DrawCache::rebuild(World& world) {
    meshes.clear();
    sprites.clear();
    textMeshes.clear();
    rails.clear();
    cameras.clear();
    ui.clear();
    // Depth-first over active objects, the order UI draws in; the canvas is the nearest root canvas.
    struct Visit {
        GameObject* object;
        Canvas* canvas;
    };
    std::vector<Visit> stack;
    // Roots here and children below are pushed in reverse because the stack pops the last one
    // first: children A, B go on as B, A, and A's whole subtree comes out before B.
    for (auto it = world.roots().rbegin(); it != world.roots().rend(); ++it)
        stack.push_back({it->get(), nullptr});
    while (!stack.empty()) {
        const Visit visit = stack.back();
        stack.pop_back();
        GameObject& object = *visit.object;
        // Its children are not pushed either, so the whole subtree is left out.
        if (!object.activeInHierarchy()) continue;
        Canvas* canvas = visit.canvas;
        // A root canvas found higher up is handed down to all descendants, and canvases below it
        // are then not looked at.
        if (!canvas)
            if (auto* own = object.getComponent<Canvas>(); own && own->isRootCanvas()) canvas = own;
        UiItem item;
        for (const auto& owned : object.components()) {
            Component* c = owned.get();
            if (auto* m = dynamic_cast<MeshRenderer*>(c))
                meshes.push_back(m);
            else if (auto* s = dynamic_cast<SpriteRenderer*>(c))
                sprites.push_back(s);
            else if (auto* t = dynamic_cast<TextMesh*>(c))
                textMeshes.push_back(t);
            else if (auto* cam = dynamic_cast<Camera*>(c))
                cameras.push_back(cam);
            else if (auto* image = dynamic_cast<Image*>(c))
                item.image = image;
            else if (auto* text = dynamic_cast<Text*>(c))
                item.text = text;
            else if (auto* rect = dynamic_cast<RectTransform*>(c))
                item.rect = rect;
            else if (auto* button = dynamic_cast<Button*>(c))
                item.button = button;
            // Tested apart from the chain above, since a component already listed as a mesh, say,
            // can be a rail curve as well.
            if (auto* rail = dynamic_cast<const RailCurve*>(c)) rails.push_back({c, rail});
        }
        if (canvas && item.rect && (item.image || item.text)) {
            item.canvas = canvas;
            ui.push_back(item);
        }
        const auto& children = object.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({it->get(), canvas});
    }
    // Stability keeps hierarchy order among equals: A, B, C with canvas orders 1, 0, 1 become B,
    // A, C.
    std::stable_sort(ui.begin(), ui.end(), [](const UiItem& a, const UiItem& b) {
        return a.canvas->sortingOrder < b.canvas->sortingOrder;
    });
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
}

}  // namespace engine
