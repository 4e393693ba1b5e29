/*
 * Works out a UI rect from its parent's size and keeps the transform's local x and y in line with
 * anchoredPosition. Sizes come from above: a screen-covering canvas takes the screen size, other
 * rects apply anchors and sizeDelta to the parent's size, or to zero without a parent rect. sync()
 * brings one chain of ancestors in line on demand, while layOut() also stores sizes for the pass;
 * both leave it to syncSelf() to decide which side moved.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiInput.h"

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

const RectTransform::Links& RectTransform::links() const {
    const std::uint64_t now = GameObject::hierarchyVersion();
    if (links_->version == now) return links_.get();
    links_->version = now;
    const GameObject* parent = gameObject().parent();
    // Only the direct parent object counts: a plain object between two rects leaves the lower one
    // without a parent rect.
    links_->parent = parent ? parent->getComponent<RectTransform>() : nullptr;
    links_->own = gameObject().getComponent<Canvas>();
    links_->ownIsRoot = links_->own && links_->own->isRootCanvas();
    Canvas* nearest = gameObject().getComponentInParent<Canvas>();
    links_->root = nearest ? &nearest->rootCanvas() : nullptr;
    return links_.get();
}

RectTransform* RectTransform::parentRect() const {
    return links().parent;
}

Canvas* RectTransform::canvas() const {
    return links().root;
}

const Canvas* RectTransform::screenCanvas() const {
    const Links& l = links();
    // The same test as Canvas::coversScreen(), but with the root check taken from the cached links
    // instead of a walk up the hierarchy.
    return l.own && l.ownIsRoot && l.own->renderMode != RenderMode::WorldSpace ? l.own : nullptr;
}

Vec2 RectTransform::sizeIn(const Vec2& parentSize) const {
    // In a parent 800 wide, anchors 0.25 and 0.75 with a sizeDelta of 20 give 800 * 0.5 + 20 =
    // 420. Equal anchors leave just sizeDelta.
    return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

Vec2 RectTransform::size() const {
    if (const Canvas* screen = screenCanvas()) return screen->screenSize();
    const RectTransform* parent = parentRect();
    return sizeIn(parent ? parent->size() : Vec2(0, 0));
}

Rect RectTransform::rectOfSize(const Vec2& s) const {
    // A pivot of (0.5, 0) and a size of (100, 40) give corners (-50, 0) and (50, 40).
    const Vec2 min = -pivot * s;
    return {min, min + s};
}

Rect RectTransform::rect() const {
    return rectOfSize(size());
}

Vec2 RectTransform::anchorReference(const Rect& p) const {
    // With stretched anchors the pivot picks the point between them. For a parent spanning
    // -100..100, anchors 0 and 0.5 and pivot 0.5 give the fraction 0.25, so the reference is -50.
    return p.min + p.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::setAnchoredPosition(const Vec2& position) {
    anchoredPosition = position;
    sync();
}

void RectTransform::syncSelf(const Vec2& parentSize) {
    Transform& t = transform();
    if (const Canvas* screen = screenCanvas()) {
        screen->placeOnScreen(t, pivot);
        return;
    }
    // A rect without a parent rect (a world-space canvas, a stray UI object) is placed by its transform.
    const RectTransform* parent = parentRect();
    if (!parent) return;
    const Vec2 reference = anchorReference(parent->rectOfSize(parentSize));
    const Vec2 local(t.localPosition);
    // Nothing moved on either side and the parent kept its size: it is in line already.
    if (synced_ && local == syncedLocal_ && anchoredPosition == syncedAnchored_ &&
        reference == syncedReference_)
        return;
    // The transform wins only when it moved and anchoredPosition did not. With reference 50 and
    // anchoredPosition 10, local is 60; moving it to 75 makes anchoredPosition 25. If instead the
    // parent's resize shifts the reference to 80, local becomes 90.
    const bool transformMoved = synced_ && local != syncedLocal_ && anchoredPosition == syncedAnchored_;
    if (transformMoved) {
        anchoredPosition = local - reference;
    } else {
        t.localPosition.x = reference.x + anchoredPosition.x;
        t.localPosition.y = reference.y + anchoredPosition.y;
    }
    synced_ = true;
    // Exact copies of both sides are kept, so the == tests above hold on the next call unless
    // something really changed.
    syncedAnchored_ = anchoredPosition;
    syncedLocal_ = Vec2(t.localPosition);
    syncedReference_ = reference;
}

void RectTransform::sync() {
    RectTransform* parent = parentRect();
    if (parent) parent->sync();
    syncSelf(parent ? parent->size() : Vec2(0, 0));
}

void RectTransform::layOut(std::uint64_t pass) {
    // Siblings share a parent, and this stops each of them from laying it out again. The stored
    // number starts at 0, so a pass numbered 0 would do nothing on a fresh rect.
    if (pass_->number == pass) return;
    pass_->number = pass;
    RectTransform* parent = parentRect();
    if (parent) parent->layOut(pass);
    const Vec2 parentSize = parent ? parent->pass_->size : Vec2(0, 0);
    const Canvas* screen = screenCanvas();
    // Stored for the children, which read it as parentSize later in the same pass.
    pass_->size = screen ? screen->screenSize() : sizeIn(parentSize);
    syncSelf(parentSize);
}

void RectTransform::onEnable() {
    if (UiInput* ui = world().service<UiInput>()) ui->track(*this);
}

void RectTransform::onDisable() {
    if (UiInput* ui = world().service<UiInput>()) ui->untrack(*this);
}

std::array<Vec3, 4> RectTransform::getWorldCorners() {
    // The corners go through the whole chain of transforms, so the ancestors must be in line
    // first.
    sync();
    const Rect r = rect();
    const Transform& t = transform();
    return {t.transformPoint(Vec3(r.min.x, r.min.y, 0)), t.transformPoint(Vec3(r.min.x, r.max.y, 0)),
            t.transformPoint(Vec3(r.max.x, r.max.y, 0)), t.transformPoint(Vec3(r.max.x, r.min.y, 0))};
}

Rect RectTransform::screenRect() {
    const Canvas* c = canvas();
    const auto corners = getWorldCorners();
    // Starts inside out so that the first corner sets both ends. A rotated rect gets its enclosing
    // box: a 100 by 100 square turned by 45 degrees on an overlay is about 141 wide.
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
    // In local space the rect lies on z = 0, which makes the crossing simple to find. The origin
    // takes w = 1 and the direction w = 0, so that only the point is shifted by the translation.
    const Vec3 origin(toLocal * Vec4(ray.origin, 1));
    const Vec3 direction(toLocal * Vec4(ray.direction, 0));
    if (std::abs(direction.z) < 1e-9f) return std::nullopt;
    const float along = -origin.z / direction.z;
    return Vec2(origin + direction * along);
}

bool RectTransform::containsScreenPoint(const Vec2& screen) {
    const auto local = screenToLocal(screen);
    // Both sides are measured from the pivot, so they compare directly; a rect without a canvas
    // contains no point.
    return local && rect().contains(*local);
}

}  // namespace engine
