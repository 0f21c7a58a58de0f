/*
 * Converts between screen and reference pixels with one uniform factor, which also sizes the area
 * that children are laid out in.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"

namespace platform {

namespace {

bool Positive(const Vector2& v) { return v.x > 0.f && v.y > 0.f; }

}  // namespace

float Canvas::ScaleFactor(const Vector2& screenSize) const {
    // Without a usable size on either side, reference pixels are screen pixels.
    if (!Positive(screenSize) || !Positive(referenceResolution)) return 1.f;
    // The smaller ratio makes the whole reference fit. A 2160 x 4800 screen with a 1080 x 1920
    // reference gives min(2, 2.5) = 2, so ReferenceRect becomes 1080 x 2400.
    return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
}

Rect Canvas::ReferenceRect() const {
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // An unusable screen size falls back to the plain reference size, so layout still has an area
    // to work with.
    if (!Positive(screen) || !Positive(referenceResolution)) return {0.f, 0.f, referenceResolution.x, referenceResolution.y};
    const Vector2 size = screen / ScaleFactor(screen);
    return {0.f, 0.f, size.x, size.y};
}

Vector2 Canvas::ScreenToReference(const Vector2& screenPoint, const Vector2& screenSize) const {
    return screenPoint / ScaleFactor(screenSize);
}

Vector2 Canvas::ReferenceToScreen(const Vector2& referencePoint, const Vector2& screenSize) const {
    return referencePoint * ScaleFactor(screenSize);
}

bool Canvas::isRootCanvas() const {
    // The search starts at the parent, so this canvas can't find itself.
    Transform* parent = gameObject()->transform().parent();
    return !parent || !parent->gameObject()->GetComponentInParent<Canvas>();
}

}  // namespace platform
