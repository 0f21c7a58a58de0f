#pragma once
// Base of everything a canvas draws: a colour and whether it catches pointer
// hits. Raycast targets block what is drawn beneath them, like a panel
// covering the buttons behind it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class RectTransform;

class Graphic : public Component {
public:
    Color color{};
    bool raycastTarget = true;

    // The rect transform on the same object, or null.
    RectTransform* rectTransform() const;
};

}  // namespace platform
