#pragma once
// Input from the SDL window: the mouse's buttons, touches and keys, in
// screen pixels with the origin bottom left. Mouse events that SDL makes up
// from touches are ignored; the touches themselves drive the primary pointer
// through InputSystem. Closing the window asks the application to quit;
// losing focus lets go of everything held.
//
// Poll drains SDL's event queue (the whole queue: the window's events too),
// turning each event into a WindowInputEvent first, so the mapping can be
// tested by feeding those directly.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/InputSource.h"
#include "platform/input/KeyCode.h"

namespace platform {

class SdlWindow;

struct WindowInputEvent {
    enum class Kind { MouseDown, MouseUp, MouseMove, FingerDown, FingerUp, FingerMove, KeyDown, KeyUp, FocusLost, Quit };
    Kind kind = Kind::MouseMove;
    int button = 0;          // mouse: 0 primary, 1 secondary, 2 middle
    int64_t finger = 0;      // SDL's id of the finger
    Vector2 position{0.f};   // mouse: window coordinates, origin top left; finger: 0..1 of the window
    KeyCode key = KeyCode::None;
};

class SdlInputSource : public InputSource {
public:
    // Without a window the sizes come from SetSizes (tests).
    explicit SdlInputSource(const SdlWindow* window = nullptr);

    void Poll(RawInput& out) override;
    // Applies one event as if SDL had reported it.
    void Apply(const WindowInputEvent& event);
    // The window in its event coordinates and in pixels (they differ on high-DPI screens).
    void SetSizes(const Vector2& windowSize, const Vector2& pixelSize);

private:
    void PumpSdl();
    Vector2 MouseToPixels(const Vector2& p) const;
    Vector2 FingerToPixels(const Vector2& p) const;
    void Press(int button);
    void Release(int button);
    void FingerDown(int64_t finger, const Vector2& at);
    void FingerMove(int64_t finger, const Vector2& at);
    void FingerUp(int64_t finger, bool canceled);
    void Key(KeyCode key, bool down);
    void LetGoOfEverything();
    int FreeFingerId() const;

    struct Finger {
        int64_t sdlId;
        int fingerId;
    };

    const SdlWindow* window_;
    RawInput state_;
    std::vector<Finger> fingers_;
    Vector2 windowSize_{1.f}, pixelSize_{1.f};
};

}  // namespace platform
