#pragma once
// An input source driven by calls: tests press, move and release, and the
// next poll reports it. Presses and releases between two polls are all kept,
// so Tap() shows as a press and a release in the same frame.
#include "platform/input/InputSource.h"

namespace platform {

class ManualInput : public InputSource {
public:
    void Poll(RawInput& out) override;

    void MovePointer(Vector2 position);
    void PressButton(int button = 0);
    void ReleaseButton(int button = 0);
    void Tap(int button = 0);  // press and release before the next poll

    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void TapKey(KeyCode key);

    // Touches; a finger id already down (or not down) is refused with a log line.
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId);
    void TouchCancel(int fingerId);
    bool IsTouching(int fingerId) const;

    Vector2 pointerPosition() const { return state_.pointerPosition; }
    bool buttonHeld(int button = 0) const;

private:
    bool ValidButton(int button) const;
    bool ValidKey(KeyCode key) const;
    void EndTouch(int fingerId, RawEventType type);

    RawInput state_;
};

}  // namespace platform
