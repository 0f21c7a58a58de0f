#pragma once
// Layout of a UI element inside its parent rect, in reference pixels.
//
// Anchors are fractions of the parent rect; the pivot is a fraction of this
// rect. With both anchors at one point, sizeDelta is the size and
// anchoredPosition places the pivot relative to that point. With spread
// anchors, sizeDelta is added to the anchored span.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiDefaults.h"

namespace platform {

class RectTransform : public Component {
public:
    static constexpr bool kAllowMultiple = false;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.f, 0.f};
    Vector2 sizeDelta{UiDefaults::defaultWidgetSize, UiDefaults::defaultWidgetSize};

    // Anchored at one point of the parent, with the pivot at the same fraction.
    void Place(const Vector2& anchor, const Vector2& position, const Vector2& size);
    // Fills the parent, inset by the margins (left/bottom, right/top).
    void Stretch(const Vector2& insetMin = {0.f, 0.f}, const Vector2& insetMax = {0.f, 0.f});

    // This rect in reference pixels of its canvas, origin bottom left. The
    // transform's local scale (x, y) scales about the pivot and carries down
    // to the children. The canvas object itself covers the whole reference area.
    Rect ScreenRect() const;
    // The centre of this rect in screen pixels (origin bottom left), through
    // the canvas above it; where a finger taps it.
    Vector2 ScreenCentre(const Vector2& screenSize) const;
    // Size in reference pixels before any scale.
    Vector2 RectSize() const;

private:
    // Maps this element's local space (origin at its pivot) to canvas pixels.
    struct Frame {
        Vector2 origin{0.f};
        Vector2 scale{1.f};
    };
    struct Layout {
        Frame frame;
        Rect local;  // relative to the pivot, unscaled
    };
    Layout Resolve() const;
};

}  // namespace platform
