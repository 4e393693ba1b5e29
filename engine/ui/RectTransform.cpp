#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

TRACKSIDE_COMPONENT(RectTransform) {
    t.field("anchorMin", &RectTransform::anchorMin);
    t.field("anchorMax", &RectTransform::anchorMax);
    t.field("pivot", &RectTransform::pivot);
    t.field("anchoredPosition", &RectTransform::anchoredPosition);
    t.field("sizeDelta", &RectTransform::sizeDelta);
    t.rule([](const RectTransform& r, RuleReport& report) {
        for (int axis = 0; axis < 2; ++axis) {
            if (r.anchorMin[axis] > r.anchorMax[axis]) report.fail("anchorMin", "must not exceed anchorMax");
            if (r.anchorMin[axis] < 0 || r.anchorMin[axis] > 1) report.fail("anchorMin", "must lie in 0..1");
            if (r.anchorMax[axis] < 0 || r.anchorMax[axis] > 1) report.fail("anchorMax", "must lie in 0..1");
        }
    });
}

RectTransform* RectTransform::parentRect() const {
    const GameObject* parent = gameObject().parent();
    return parent ? parent->getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    Canvas* nearest = gameObject().getComponentInParent<Canvas>();
    return nearest ? &nearest->rootCanvas() : nullptr;
}

Vec2 RectTransform::size() const {
    if (const Canvas* own = gameObject().getComponent<Canvas>(); own && own->coversScreen())
        return own->screenSize();
    const RectTransform* parent = parentRect();
    const Vec2 parentSize = parent ? parent->size() : Vec2(0, 0);
    return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    const Vec2 min = -pivot * s;
    return {min, min + s};
}

Vec2 RectTransform::anchorReference(const RectTransform& parent) const {
    const Rect p = parent.rect();
    return p.min + p.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::setAnchoredPosition(const Vec2& position) {
    anchoredPosition = position;
    sync();
}

void RectTransform::syncSelf() {
    Transform& t = transform();
    if (const Canvas* own = gameObject().getComponent<Canvas>(); own && own->coversScreen()) {
        own->placeOnScreen(t, pivot);
        return;
    }
    // A rect without a parent rect (a world-space canvas, a stray UI object) is placed by its transform.
    const RectTransform* parent = parentRect();
    if (!parent) return;
    const Vec2 reference = anchorReference(*parent);
    const Vec2 local(t.localPosition);
    const bool transformMoved = synced_ && local != syncedLocal_ && anchoredPosition == syncedAnchored_;
    if (transformMoved) {
        anchoredPosition = local - reference;
    } else {
        t.localPosition.x = reference.x + anchoredPosition.x;
        t.localPosition.y = reference.y + anchoredPosition.y;
    }
    synced_ = true;
    syncedAnchored_ = anchoredPosition;
    syncedLocal_ = Vec2(t.localPosition);
}

void RectTransform::sync() {
    std::vector<RectTransform*> chain;
    for (RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->syncSelf();
}

std::array<Vec3, 4> RectTransform::getWorldCorners() {
    sync();
    const Rect r = rect();
    const Transform& t = transform();
    return {t.transformPoint(Vec3(r.min.x, r.min.y, 0)), t.transformPoint(Vec3(r.min.x, r.max.y, 0)),
            t.transformPoint(Vec3(r.max.x, r.max.y, 0)), t.transformPoint(Vec3(r.max.x, r.min.y, 0))};
}

Rect RectTransform::screenRect() {
    const Canvas* c = canvas();
    const auto corners = getWorldCorners();
    Rect out{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec3& corner : corners) {
        const Vec2 p = c ? c->worldToScreen(corner) : Vec2(corner);
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

std::optional<Vec2> RectTransform::screenToLocal(const Vec2& screen) {
    const Canvas* c = canvas();
    if (!c) return std::nullopt;
    sync();
    const Mat4 toWorld = transform().localToWorld();
    // A rect scaled to nothing (a panel about to grow in) covers no point.
    if (std::abs(glm::determinant(toWorld)) < 1e-12f) return std::nullopt;
    const Mat4 toLocal = glm::inverse(toWorld);
    const Ray ray = c->screenRay(screen);
    const Vec3 origin(toLocal * Vec4(ray.origin, 1));
    const Vec3 direction(toLocal * Vec4(ray.direction, 0));
    if (std::abs(direction.z) < 1e-9f) return std::nullopt;
    const float along = -origin.z / direction.z;
    return Vec2(origin + direction * along);
}

bool RectTransform::containsScreenPoint(const Vec2& screen) {
    const auto local = screenToLocal(screen);
    return local && rect().contains(*local);
}

}  // namespace engine
