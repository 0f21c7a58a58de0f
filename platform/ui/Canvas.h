#pragma once
// Root of a screen-space UI tree. Its children are laid out in reference
// pixels (origin bottom left), scaled uniformly to the screen as a phone UI
// does: the reference resolution (1080 x 1920) fits inside the screen, and
// the canvas grows in the other direction to the screen's shape, so anchored
// elements follow the screen's edges and keep their proportions.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiDefaults.h"

namespace platform {

class Canvas : public Component {
public:
    static constexpr bool kAllowMultiple = false;

    Vector2 referenceResolution{UiDefaults::referenceWidth, UiDefaults::referenceHeight};
    // Canvases with a higher order draw later, on top.
    int sortOrder = 0;

    // The area children are laid out in, for the current Screen size: the
    // reference resolution widened or heightened to the screen's shape.
    Rect ReferenceRect() const;
    // Screen pixels per reference pixel, the same along both axes.
    float ScaleFactor(const Vector2& screenSize) const;
    // Screen pixels (origin bottom left) to reference pixels and back.
    Vector2 ScreenToReference(const Vector2& screenPoint, const Vector2& screenSize) const;
    Vector2 ReferenceToScreen(const Vector2& referencePoint, const Vector2& screenSize) const;

    // No canvas above this one. A nested canvas draws within its root's order.
    bool isRootCanvas() const;
};

}  // namespace platform
