#pragma once
// A clickable element. It is hit through a raycast-target graphic on its own
// object or below it; a click runs the listeners while it is interactable.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Button : public Component {
public:
    bool interactable = true;
    UiEvent<> onClick;
    // The picture that shows the button's state (tinted by the window build).
    Handle<Image> targetGraphic;
    // A pointer went down on it and is still held (set by UiInputFilter; the
    // window build darkens the target graphic meanwhile).
    bool pressed = false;

    // Interactable, enabled, active in the hierarchy and not being destroyed.
    bool IsInteractable() const;
};

}  // namespace platform
