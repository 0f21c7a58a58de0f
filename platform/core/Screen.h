#pragma once
// Size of the game's screen in pixels. The window build sets it from the
// window; headless runs keep the default phone-shaped 540 x 960.
#include "platform/core/Math.h"

namespace platform {

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
    static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
};

}  // namespace platform
