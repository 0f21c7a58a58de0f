#pragma once
// What an input backend reports at each poll: the state held now plus the
// presses and releases since the last poll, so that a click shorter than a
// frame still shows up as a press and a release.
#include <array>
#include <bitset>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"

namespace platform {

struct InputLimits {
    static constexpr int kMouseButtonCount = 3;  // 0 primary, 1 secondary, 2 middle
};

enum class RawEventType { ButtonDown, ButtonUp, KeyDown, KeyUp, TouchDown, TouchUp, TouchCancel };

struct RawEvent {
    RawEventType type = RawEventType::ButtonDown;
    int button = 0;               // ButtonDown, ButtonUp
    KeyCode key = KeyCode::None;  // KeyDown, KeyUp
    int fingerId = 0;             // Touch*
    Vector2 position{0.f};        // where it happened, screen pixels, origin bottom left
};

struct RawTouch {
    int fingerId = 0;
    Vector2 position{0.f};
};

struct RawInput {
    std::array<bool, InputLimits::kMouseButtonCount> buttons{};  // held now
    Vector2 pointerPosition{0.f};   // screen pixels, origin bottom left
    std::vector<RawTouch> touches;  // fingers down now, in the order they went down
    std::bitset<kKeyCodeCount> keys;  // held now
    std::vector<RawEvent> events;   // since the last poll, oldest first
};

}  // namespace platform
