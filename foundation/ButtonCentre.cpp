/*
 * Finds the screen position of a visible button by converting its rect's centre through the canvas
 * it belongs to. On a false return, out is left untouched.
 */
#include "foundation/ButtonCentre.h"

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace game {

bool ButtonCentre(platform::GameObject* button, platform::Vector2& out) {
    if (!button || !button->activeInHierarchy()) return false;
    auto* rect = button->GetComponent<platform::RectTransform>();
    if (!rect) return false;
    platform::Canvas* canvas = nullptr;
    // The search starts at the button itself and stops at the nearest canvas; without one, the
    // centre is used unconverted.
    for (platform::Transform* t = &button->transform(); t && !canvas; t = t->parent()) {
        canvas = t->gameObject()->GetComponent<platform::Canvas>();
    }
    platform::Vector2 centre = rect->ScreenRect().center();
    platform::Vector2 screen = platform::Screen::size();
    out = canvas ? canvas->ReferenceToScreen(centre, screen) : centre;
    return true;
}

}  // namespace game
