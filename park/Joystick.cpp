/*
 * Shows a stick at the press point and keeps its knob within radius of it. StartStick sets the
 * centre that MoveStick measures from, so it has to come first; both draw through Place, and
 * EndStick just hides the object.
 */
#include "park/Joystick.h"

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

// Starts at the object itself and climbs, returning the nearest canvas or null.
platform::Canvas* CanvasAbove(platform::GameObject& go) {
    for (platform::Transform* t = &go.transform(); t; t = t->parent()) {
        if (auto* canvas = t->gameObject()->GetComponent<platform::Canvas>()) return canvas;
    }
    return nullptr;
}

}  // namespace

// The transform takes screen pixels as the game reads them; the rect takes
// the canvas's reference pixels so the drawing lands under the finger.
void Joystick::Place(platform::GameObject& go, platform::Vector2 screen, bool local) {
    platform::Vector3 at(screen.x, screen.y, 0.f);
    if (local) {
        go.transform().SetLocalPosition(at);
    } else {
        go.transform().SetPosition(at);
    }
    auto* rect = go.GetComponent<platform::RectTransform>();
    if (!rect) return;
    platform::Vector2 size(static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height()));
    platform::Canvas* canvas = CanvasAbove(go);
    if (local) {
        // An offset has no origin to convert, so it is just divided by the scale: 80 pixels at
        // scale 2 become 40 units.
        float scale = canvas ? canvas->ScaleFactor(size) : 1.f;
        rect->anchoredPosition = scale > 0.f ? screen / scale : screen;
    } else {
        rect->anchorMin = rect->anchorMax = platform::Vector2(0.f);
        rect->anchoredPosition = canvas ? canvas->ScreenToReference(screen, size) : screen;
    }
}

void Joystick::StartStick(platform::Vector2 p) {
    center = p;
    knob_ = platform::Vector2(0.f);
    // Placed before it is activated, so it doesn't appear at the last press.
    Place(*gameObject(), p, false);
    if (platform::GameObject* knob = stick.get()) Place(*knob, platform::Vector2(0.f), true);
    gameObject()->SetActive(true);
}

void Joystick::MoveStick(platform::Vector2 p) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    platform::Vector2 offset = p - center;
    float length = glm::length(offset);
    // With radius 80, a drag of (120, 160) has length 200 and shrinks by 0.4 to (48, 64).
    if (length > radius && length > 0.f) offset *= radius / length;
    knob_ = offset;
    if (platform::GameObject* knob = stick.get()) Place(*knob, offset, true);
}

void Joystick::EndStick() { gameObject()->SetActive(false); }

}  // namespace game
