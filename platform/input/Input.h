#pragma once
// The game's input queries, read off the current InputSystem's snapshot of
// this frame. With no system (tests that do not wire one) nothing is pressed,
// there are no touches and the pointer stands at (0, 0).
#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace platform {

class InputSystem;

class Input {
public:
    // Button 0 is the primary pointer: the mouse's main button or the first
    // finger down.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The primary pointer is down now (mouse button 0 or the first finger).
    static bool PointerHeld();
    // Screen pixels, origin bottom left.
    static Vector2 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // An InputSystem sets itself on construction and clears itself on
    // destruction; tests may switch systems or set none.
    static void SetSystem(InputSystem* system);
    static InputSystem* system();
};

}  // namespace platform
