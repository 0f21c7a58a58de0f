#pragma once
// Root of a screen-space UI tree. Its children are laid out in reference
// pixels (1080 x 1920, origin bottom left); the canvas is stretched to the
// screen, which keeps proportions in the game's 9:16 windows.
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

    Rect ReferenceRect() const { return {0.f, 0.f, referenceResolution.x, referenceResolution.y}; }
    // Screen pixels (origin bottom left) to reference pixels and back.
    Vector2 ScreenToReference(const Vector2& screenPoint, const Vector2& screenSize) const;
    Vector2 ReferenceToScreen(const Vector2& referencePoint, const Vector2& screenSize) const;

    // No canvas above this one. A nested canvas draws within its root's order.
    bool isRootCanvas() const;
};

}  // namespace platform
