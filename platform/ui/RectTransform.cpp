/*
 * Resolves anchors, pivot and scale into rects by walking up the hierarchy. Resolve first resolves
 * the nearest layout parent, then places this element in it; the recursion ends at a root canvas
 * or where no parent has a rect transform. Nothing is cached, so each query sees the current
 * fields and costs a walk up the tree.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

Vector2 ScaleXY(const GameObject& go) {
    Vector3 s = go.transform().localScale();
    return {s.x, s.y};
}

// Nearest ancestor carrying a rect transform or a canvas; plain objects in
// between are transparent to layout.
const GameObject* LayoutParent(const GameObject& go) {
    for (Transform* t = go.transform().parent(); t; t = t->parent()) {
        const GameObject* g = t->gameObject();
        if (g->GetComponent<RectTransform>() || g->GetComponent<Canvas>()) return g;
    }
    return nullptr;
}

// Without a canvas above, the default reference size stands in, so detached elements still
// resolve.
Rect ReferenceArea(const GameObject& go) {
    if (const Canvas* canvas = go.GetComponentInParent<Canvas>()) return canvas->ReferenceRect();
    return {0.f, 0.f, UiDefaults::referenceWidth, UiDefaults::referenceHeight};
}

}  // namespace

// Anchors and pivot share one value, so anchor (1, 1) with position (-10, -10) sets the top right
// corner 10 pixels in from the parent's.
void RectTransform::Place(const Vector2& anchor, const Vector2& position, const Vector2& size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Stretch(const Vector2& insetMin, const Vector2& insetMax) {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    pivot = {0.5f, 0.5f};
    // Insets of 10 left and 30 right give a size delta of -40 and a position of -10. In a parent
    // 100 wide, that is 60 wide around 40, spanning 10 to 70.
    sizeDelta = -(insetMin + insetMax);
    anchoredPosition = (insetMin - insetMax) * 0.5f;
}

RectTransform::Layout RectTransform::Resolve() const {
    const GameObject& go = *gameObject();
    // A canvas (not nested in another) is the whole reference area.
    if (const Canvas* canvas = go.GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        return {Frame{}, canvas->ReferenceRect()};
    }
    Layout parent;
    const GameObject* up = LayoutParent(go);
    const RectTransform* parentRect = up ? up->GetComponent<RectTransform>() : nullptr;
    // The layout parent may be a canvas without a rect transform; then the reference area is used
    // with the identity frame.
    if (parentRect) {
        parent = parentRect->Resolve();
    } else {
        parent.local = ReferenceArea(go);
    }
    const Vector2 lo = parent.local.min() + parent.local.size() * anchorMin;
    const Vector2 hi = parent.local.min() + parent.local.size() * anchorMax;
    const Vector2 size = (hi - lo) + sizeDelta;
    // The pivot fraction picks a point in the anchored span; with both anchors together the span
    // is zero and only the anchor point counts.
    const Vector2 pivotInParent = lo + (hi - lo) * pivot + anchoredPosition;

    Layout out;
    // The pivot moves with the parent's scale only. The element's own scale enters the frame
    // afterwards, so it grows about its pivot.
    out.frame.origin = parent.frame.origin + parent.frame.scale * pivotInParent;
    out.frame.scale = parent.frame.scale * ScaleXY(go);
    // Puts the pivot at zero: width 100 with pivot 0.25 runs from -25 to 75.
    out.local = Rect::MinMax(-size * pivot, size * (Vector2(1.f) - pivot));
    return out;
}

Rect RectTransform::ScreenRect() const {
    const Layout l = Resolve();
    const Vector2 a = l.frame.origin + l.frame.scale * l.local.min();
    const Vector2 b = l.frame.origin + l.frame.scale * l.local.max();
    // A negative scale mirrors; the rect stays well formed.
    return Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

Vector2 RectTransform::ScreenCentre(const Vector2& screenSize) const {
    const Canvas* canvas = nullptr;
    // Starts at this object and stops at the nearest canvas. With none, the centre stays in
    // reference pixels.
    for (const Transform* t = &transform(); t && !canvas; t = t->parent()) canvas = t->gameObject()->GetComponent<Canvas>();
    const Vector2 centre = ScreenRect().center();
    return canvas ? canvas->ReferenceToScreen(centre, screenSize) : centre;
}

Vector2 RectTransform::RectSize() const { return Resolve().local.size(); }

}  // namespace platform
