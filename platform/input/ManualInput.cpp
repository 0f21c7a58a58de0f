/*
 * Plays the part of an input device whose state is set by calls. Each press or release changes the
 * held state at once and queues an event; Poll then copies the held state out and hands over the
 * queue. Held buttons, keys and fingers last across polls, while each event is delivered once.
 */
#include "platform/input/ManualInput.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

size_t KeyIndex(KeyCode key) { return static_cast<size_t>(key); }

}  // namespace

void ManualInput::Poll(RawInput& out) {
    std::vector<RawEvent> events = std::move(state_.events);
    // A moved-from vector has no promised content, so it is cleared to make sure no event is
    // delivered twice.
    state_.events.clear();
    out.buttons = state_.buttons;
    out.pointerPosition = state_.pointerPosition;
    out.touches = state_.touches;
    out.keys = state_.keys;
    // Appended, not assigned, as the InputSource contract asks.
    out.events.insert(out.events.end(), events.begin(), events.end());
}

void ManualInput::MovePointer(Vector2 position) { state_.pointerPosition = position; }

void ManualInput::PressButton(int button) {
    if (!ValidButton(button)) return;
    state_.buttons[button] = true;
    state_.events.push_back(RawEvent{RawEventType::ButtonDown, button, KeyCode::None, 0, state_.pointerPosition});
}

void ManualInput::ReleaseButton(int button) {
    if (!ValidButton(button)) return;
    state_.buttons[button] = false;
    state_.events.push_back(RawEvent{RawEventType::ButtonUp, button, KeyCode::None, 0, state_.pointerPosition});
}

void ManualInput::Tap(int button) {
    // Both calls land before the next poll, so the held state shows nothing and only the two
    // events tell of the click.
    PressButton(button);
    ReleaseButton(button);
}

void ManualInput::PressKey(KeyCode key) {
    if (!ValidKey(key)) return;
    state_.keys.set(KeyIndex(key));
    state_.events.push_back(RawEvent{RawEventType::KeyDown, 0, key, 0, state_.pointerPosition});
}

void ManualInput::ReleaseKey(KeyCode key) {
    if (!ValidKey(key)) return;
    state_.keys.reset(KeyIndex(key));
    state_.events.push_back(RawEvent{RawEventType::KeyUp, 0, key, 0, state_.pointerPosition});
}

void ManualInput::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

void ManualInput::TouchDown(int fingerId, Vector2 position) {
    // Keeps one entry per finger id, which the searches here and in InputSystem rely on, as they
    // stop at the first match.
    if (IsTouching(fingerId)) {
        Log::Warning("Input: finger " + std::to_string(fingerId) + " is already down");
        return;
    }
    state_.touches.push_back(RawTouch{fingerId, position});
    state_.events.push_back(RawEvent{RawEventType::TouchDown, 0, KeyCode::None, fingerId, position});
}

void ManualInput::TouchMove(int fingerId, Vector2 position) {
    for (RawTouch& t : state_.touches) {
        if (t.fingerId == fingerId) {
            // Moves queue no event; InputSystem finds them by comparing positions between polls.
            // Moves from 10 to 15 to 30 before one poll show as a single delta of 20.
            t.position = position;
            return;
        }
    }
    Log::Warning("Input: finger " + std::to_string(fingerId) + " is not down");
}

void ManualInput::TouchUp(int fingerId) { EndTouch(fingerId, RawEventType::TouchUp); }
void ManualInput::TouchCancel(int fingerId) { EndTouch(fingerId, RawEventType::TouchCancel); }

void ManualInput::EndTouch(int fingerId, RawEventType type) {
    auto it = std::find_if(state_.touches.begin(), state_.touches.end(),
                           [&](const RawTouch& t) { return t.fingerId == fingerId; });
    if (it == state_.touches.end()) {
        Log::Warning("Input: finger " + std::to_string(fingerId) + " is not down");
        return;
    }
    // The event is built before the erase, which invalidates the iterator. It carries the last
    // position because the finger will be missing from the next report.
    state_.events.push_back(RawEvent{type, 0, KeyCode::None, fingerId, it->position});
    state_.touches.erase(it);
}

bool ManualInput::IsTouching(int fingerId) const {
    return std::any_of(state_.touches.begin(), state_.touches.end(),
                       [&](const RawTouch& t) { return t.fingerId == fingerId; });
}

bool ManualInput::buttonHeld(int button) const { return ValidButton(button) && state_.buttons[button]; }

bool ManualInput::ValidButton(int button) const {
    if (button >= 0 && button < InputLimits::kMouseButtonCount) return true;
    Log::Error("Input: no mouse button " + std::to_string(button));
    return false;
}

bool ManualInput::ValidKey(KeyCode key) const {
    // Guards the bitset index, whose set and reset throw when out of range.
    if (key != KeyCode::None && KeyIndex(key) < kKeyCodeCount) return true;
    Log::Error("Input: no key code " + std::to_string(KeyIndex(key)));
    return false;
}

}  // namespace platform
