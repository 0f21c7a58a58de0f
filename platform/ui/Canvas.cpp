#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"

namespace platform {

Vector2 Canvas::ScreenToReference(const Vector2& screenPoint, const Vector2& screenSize) const {
    if (screenSize.x <= 0.f || screenSize.y <= 0.f) return screenPoint;
    return screenPoint * referenceResolution / screenSize;
}

Vector2 Canvas::ReferenceToScreen(const Vector2& referencePoint, const Vector2& screenSize) const {
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return referencePoint;
    return referencePoint * screenSize / referenceResolution;
}

bool Canvas::isRootCanvas() const {
    Transform* parent = gameObject()->transform().parent();
    return !parent || !parent->gameObject()->GetComponentInParent<Canvas>();
}

}  // namespace platform
