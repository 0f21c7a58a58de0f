#pragma once
// One finger on the screen as the game sees it in a frame.
#include "platform/core/Math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.f};       // screen pixels, origin bottom left
    Vector2 deltaPosition{0.f};  // movement since the last frame; zero when it began
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace platform
