/*
 * Combines the button's own flag with the component's active state; either can disable it.
 */
#include "platform/ui/Button.h"

namespace platform {

bool Button::IsInteractable() const { return interactable && isActiveAndEnabled(); }

}  // namespace platform
