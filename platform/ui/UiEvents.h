#pragma once
// Pointer hits on the canvases of the loaded scenes, without drawing.
//
// Draw order: root canvases by sort order (ties in hierarchy order), and
// within a canvas the hierarchy depth first, parents before children,
// siblings in order; what draws later is on top. A hit goes to the topmost
// raycast-target graphic under the point and from there to the nearest
// enabled button on it or above it, so a panel blocks the buttons behind it.
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Button;
class Canvas;
class Graphic;

class UiEvents {
public:
    // Every drawn graphic (active, enabled, under an active root canvas) in draw order.
    static std::vector<Graphic*> GraphicsInDrawOrder();
    // The same into a list kept by the caller (cleared first).
    static void GraphicsInDrawOrder(std::vector<Graphic*>& out);
    // Topmost raycast target under a screen point (pixels, origin bottom left).
    static Graphic* RaycastTop(const Vector2& screenPoint, const Vector2& screenSize);
    // The button the point would click: null when nothing is hit, when the hit
    // belongs to no button, or when that button is not interactable.
    static Button* HitTest(const Vector2& screenPoint, const Vector2& screenSize);
    // Runs the listeners of an interactable button; returns whether it did.
    static bool Click(Button* button);
    // HitTest and Click in one.
    static bool ClickAt(const Vector2& screenPoint, const Vector2& screenSize);
};

}  // namespace platform
